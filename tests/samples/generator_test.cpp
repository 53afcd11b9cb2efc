#include "formation.h"
#include "scratchdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

using namespace tactics;

extern char **environ;

namespace {

const std::filesystem::path examples = EXAMPLES_DIR;

std::vector<std::uint8_t> bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::set<std::string> tacticsFilesIn(const std::filesystem::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tac") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// Runs the generator as the build does and gives its exit status.
int runGenerator(const std::filesystem::path &description, const std::filesystem::path &output)
{
    std::string program = SAMPLES_GENERATOR;
    std::string descriptionArg = description.string();
    std::string outputArg = output.string();
    char *argv[] = { program.data(), descriptionArg.data(), outputArg.data(), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::uint8_t> textBytes(const std::string &text)
{
    return { text.begin(), text.end() };
}

// Ten players on one line that follows the ball one column per area column.
const char *const smallDescription = R"(# a fixture
formation small.tac small
width 1 1 1 2 1 1 1
line back follow 1 rows 0 2 4 6 8 10 12
player 1 back  0    0          by the right touchline
player 2 back  9.5  0          half a column left of a cell
player 3 back  4.5  0          its mirror image
player 4 back  7    1          one row ahead
player 5 back  3    0  wide 3  goes up on the right
player 6 back  7    0
player 7 back  7    0
player 8 back  7    0
player 9 back  7    0
player 10 back 7    0
)";

} // namespace

TEST(SampleGenerator, ReproducesTheCommittedSamples)
{
    ScratchDir dir;
    ASSERT_EQ(runGenerator(examples / "formations.txt", dir.path()), 0);

    const std::set<std::string> expected { "352.tac", "433.tac", "442.tac" };
    ASSERT_EQ(tacticsFilesIn(dir.path()), expected);
    ASSERT_EQ(tacticsFilesIn(examples), expected);
    for (const auto &name : expected) {
        const auto written = bytesOf(dir.path() / name);
        EXPECT_EQ(written.size(), 359U) << name;
        EXPECT_EQ(written, bytesOf(examples / name)) << name << " differs from its description";
    }
}

TEST(SampleGenerator, PlacesEachPlayerByHisLineAndTheBall)
{
    ScratchDir dir;
    ASSERT_EQ(runGenerator(dir.write("small.txt", textBytes(smallDescription)), dir.path()), 0);
    const auto bytes = bytesOf(dir.path() / "small.tac");
    ASSERT_EQ(bytes.size(), 359U);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 9),
              std::vector<std::uint8_t>(9, 0));

    const struct
    {
        PlayerNumber player;
        AreaNumber area;
        CellCode code;
    } cases[] = {
        { 1, 1, 0x00 }, // pushed past the touchline, kept on it
        { 1, 5, 0x20 }, // the ball at the left touchline pulls him 2 columns across
        { 1, 18, 0x06 }, // width 2 in ball row 4 would take him off the pitch
        { 2, 3, 0xA0 }, // 2.5 columns left of the middle rounds to 3
        { 3, 3, 0x40 }, // and 2.5 columns right of it, to 3 as well
        { 4, 35, 0x9D }, // line row 12, one ahead; 2 columns towards the ball
        { 5, 16, 0x07 }, // up 3 rows but not past the ball's row 7
        { 5, 20, 0x16 }, // the ball on the other flank: he stays on his line
        { 5, 1, 0x11 }, // the ball's row 1 lies in front of his line's row 0
        { 6, 18, 0x76 }, { 10, 18, 0x76 },
    };
    for (const auto &[player, area, code] : cases) {
        EXPECT_EQ(bytes[PlayerBytePos(player, area) - 1], code)
            << "player " << player << ", area " << int(area);
    }
}

TEST(SampleGenerator, RefusesAFaultyDescriptionAndWritesNothing)
{
    const std::string body = "width 1 1 1 1 1 1 1\n"
                             "line back follow 1 rows 1 2 3 4 5 6 7\n";
    const std::string start = "formation bad.tac bad\n" + body;
    std::string players;
    for (int player = 1; player <= 9; ++player) {
        players += "player " + std::to_string(player) + " back 7 0\n";
    }
    const std::string faults[] = {
        start + players, // no player 10
        start + players + "player 10 middle 7 0\n", // no such line
        start + players + "player 10 back 7 9\n", // row 16 is off the pitch
        start + players + "player 9 back 7 0\n", // player 9 twice
        start + players + "player 10 back 15 0\n", // column 15 is off the pitch
        start + players + "player 10 back seven 0\n", // not a number
        "width 1 1 1 1 1 1 1\n" + players, // no formation
        "formation ../bad.tac bad\n" + body + players + "player 10 back 7 0\n",
        start + "line short follow 1 rows 1 2 3\n" + players + "player 10 back 7 0\n",
    };
    {
        ScratchDir dir;
        const auto sound = start + players + "player 10 back 7 0\n";
        ASSERT_EQ(runGenerator(dir.write("sound.txt", textBytes(sound)), dir.path()), 0);
        ASSERT_TRUE(std::filesystem::exists(dir.path() / "bad.tac"));
    }
    for (const auto &fault : faults) {
        ScratchDir dir;
        const auto output = dir.path() / "out";
        std::filesystem::create_directory(output);
        EXPECT_NE(runGenerator(dir.write("bad.txt", textBytes(fault)), output), 0) << fault;
        EXPECT_TRUE(std::filesystem::is_empty(output)) << fault;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "bad.tac")) << fault;
    }
}
