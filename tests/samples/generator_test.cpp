/*
 * Runs the samples generator as a separate process on a description file and checks what it writes
 * into an output folder. runGenerator spawns the program with the description and the folder as
 * its two arguments. It sends the program's standard output to /dev/null and its standard error to
 * a log, and gives back the exit status and that log. One test compares the generated samples with
 * the committed ones byte for byte. One reads chosen player cells from a small hand-made
 * description, and one feeds single faults into a description known to pass, expecting exit status
 * 1, a matching message and an empty folder.
 */
#include "tactics/formation.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tactics;

namespace {

// EXAMPLES_DIR comes from the build; it holds formations.txt and the committed .tac samples the
// first test compares against.
const std::filesystem::path examples = EXAMPLES_DIR;

// Reads the whole file as raw bytes, so a sample can be compared byte for byte.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Gives the names, not the paths, of the files directly in the folder whose extension is .tac;
// anything else lying beside the output, such as a description file, does not count.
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

struct GeneratorRun
{
    // The generator's exit code, or -1 when it could not be started or did not exit normally.
    int status = -1;
    std::string errors;
};

// Runs the generator as the build does, keeping what it says went wrong.
GeneratorRun runGenerator(const std::filesystem::path &description,
                          const std::filesystem::path &output)
{
    // The log gets a scratch folder of its own so it never lands in the output folder, which the
    // last test expects to stay empty.
    ScratchDir logs;
    const std::string errorLog = (logs.path() / "errors").string();
    std::string program = SAMPLES_GENERATOR;
    std::string descriptionArg = description.string();
    std::string outputArg = output.string();
    // posix_spawn takes non-const strings, so each argument is copied into a string whose buffer
    // can be handed over; the array must end with nullptr.
    char *argv[] = { program.data(), descriptionArg.data(), outputArg.data(), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard error is kept, because that is where the tests look for the generator's
    // complaints.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // The generator inherits this process's environment.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    GeneratorRun run;
    if (spawned == 0) {
        int status = 0;
        // Waiting before reading the log makes sure the child has finished writing it; a crash or
        // a signal leaves status at -1, so it can never pass as exit 0 or exit 1.
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const auto errors = bytesOf(errorLog);
    run.errors.assign(errors.begin(), errors.end());
    return run;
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
    const GeneratorRun run = runGenerator(examples / "formations.txt", dir.path());
    ASSERT_EQ(run.status, 0) << run.errors;

    const std::set<std::string> expected { "343.tac", "352.tac", "4141.tac", "4231.tac",
                                           "433.tac", "442.tac", "532.tac" };
    ASSERT_EQ(tacticsFilesIn(dir.path()), expected);
    // The committed folder must hold exactly the same names, so a missing sample, or a leftover
    // one that the description no longer makes, fails here too.
    ASSERT_EQ(tacticsFilesIn(examples), expected);
    for (const auto &name : expected) {
        const auto written = bytesOf(dir.path() / name);
        // Every sample is 359 bytes, the same size the sample rules require of the committed
        // files.
        EXPECT_EQ(written.size(), 359U) << name;
        EXPECT_EQ(written, bytesOf(examples / name))
            << name << " is out of date; build the target regenerate-samples";
    }
}

TEST(SampleGenerator, PlacesEachPlayerByHisLineAndTheBall)
{
    ScratchDir dir;
    const GeneratorRun run
        = runGenerator(dir.write("small.txt", textBytes(smallDescription)), dir.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto bytes = bytesOf(dir.path() / "small.tac");
    ASSERT_EQ(bytes.size(), 359U);
    // The first nine bytes of a sample are all zero.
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
        // The byte positions count from 1, so one is taken off to index the vector; the zero bytes
        // at positions 1 to 9 sit at indices 0 to 8 here.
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
    const std::string player10 = "player 10 back 7 0\n";
    {
        ScratchDir dir;
        const GeneratorRun run = runGenerator(
            dir.write("sound.txt", textBytes(start + players + player10)), dir.path());
        // The unchanged description must pass and write bad.tac, so each failing case below
        // differs from a sound description by its single fault.
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_TRUE(std::filesystem::exists(dir.path() / "bad.tac"));
    }

    const struct
    {
        std::string description;
        std::string error;
    } cases[] = {
        { start + players, "bad.tac has no player 10" },
        { start + players + "player 10 middle 7 0\n", "line 13: no line 'middle'" },
        { start + players + "player 10 back 7 9\n", "line 13: this player leaves" },
        { start + players + "player 9 back 7 0\n", "line 13: player 9 twice" },
        { start + players + "player 10 back 15 0\n", "line 13: columns run from 0 to 14" },
        { start + players + "player 10 back seven 0\n", "line 13: 'seven' is not a column" },
        { start + players + "player 10 back 7 0 wide 2\n", "line 13: a wide player" },
        { body + players + player10, "line 1: 'width' before the first formation" },
        { "formation ../bad.tac bad\n" + body + players + player10, "line 1: '../bad.tac'" },
        { start + "line short follow 1 rows 1 2 3\n" + players + player10, "line 4: missing row" },
        { start + "width 1 1 1 1 1 1 1 1\n" + players + player10, "line 4: more than 7 widths" },
    };
    for (const auto &[description, error] : cases) {
        ScratchDir dir;
        const auto output = dir.path() / "out";
        // A fresh subfolder as output keeps bad.txt, written beside it, out of the emptiness
        // check.
        std::filesystem::create_directory(output);
        const GeneratorRun run = runGenerator(dir.write("bad.txt", textBytes(description)), output);
        EXPECT_EQ(run.status, 1) << description;
        EXPECT_NE(run.errors.find(error), std::string::npos) << run.errors;
        // Even a fault found late, such as player 10 missing at the very end, must leave the
        // output folder empty.
        EXPECT_TRUE(std::filesystem::is_empty(output)) << description;
    }
}
