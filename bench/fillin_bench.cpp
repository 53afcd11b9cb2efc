// A whole tactic built from an empty one: first the user's actions, with five key formations
// (the four corners and the centre) placed by hand and one Fill In, against placing every
// player of every area by hand; then the time Fill In takes beside one read of a tactics file,
// the floor, both measured in this run. Prints figures; nothing passes or fails.

#include "tactics/fillin.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"
#include "tactics/tactic.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace tactics;

const std::vector<AreaNumber> keyAreas { 1, 5, 18, 31, 35 };

// A back four, a midfield four and two strikers in the code's digits (column from the right,
// row from the bottom), moved up the pitch and towards the ball as a coach would place them.
CellCode keyPlace(PlayerNumber player, AreaNumber area)
{
    static constexpr int columns[] { 2, 5, 9, 12, 2, 5, 9, 12, 6, 8 };
    static constexpr int rows[] { 2, 2, 2, 2, 5, 5, 5, 5, 9, 9 };
    const int column = columns[player - 1] + areaColumns / 2 - areaColumn(area);
    const int row = rows[player - 1] + areaRows - 1 - areaRow(area);
    return codeOfCell(cellAt(cellColumns - 1 - column, cellRows - 1 - row));
}

Tactic emptyTactic()
{
    return Tactic(std::vector<std::uint8_t>(Tactic::fullSize, noPlace));
}

/// Places every key formation one player at a time, as the user would; gives the actions.
int placeKeyFormations(Tactic &tactic)
{
    int actions = 0;
    for (const AreaNumber area : keyAreas) {
        for (PlayerNumber player = 1; player <= playerCount; ++player) {
            moveEdit(tactic, player, area, keyPlace(player, area)).apply(tactic);
            ++actions;
        }
    }
    return actions;
}

int unplaced(const Tactic &tactic)
{
    int count = 0;
    for (int area = 1; area <= areaCount; ++area) {
        const AreaCodes codes = tactic.codes(static_cast<AreaNumber>(area));
        count += static_cast<int>(
            std::count_if(codes.begin(), codes.end(), [](CellCode code) { return code >= 0xF0; }));
    }
    return count;
}

Tactic builtTactic()
{
    Tactic tactic = emptyTactic();
    placeKeyFormations(tactic);
    return tactic;
}

void printActions()
{
    Tactic tactic = emptyTactic();
    const int placements = placeKeyFormations(tactic);
    const FillIn fill = fillInEdit(tactic, keyAreas, allAreas());
    fill.edit.apply(tactic);
    const int byHand = areaCount * playerCount;
    std::printf("Actions to build a whole tactic from an empty one:\n");
    std::printf("  key formations and Fill In: %d placements + %zu key marks + 1 Fill In = %zu\n",
                placements, keyAreas.size(), placements + keyAreas.size() + 1);
    std::printf("  every player placed by hand: %d placements\n", byHand);
    std::printf("  after Fill In: %zu areas filled, %zu players moved off a shared cell, "
                "%d places left empty\n\n",
                fill.filled.size(), fill.shared.size(), unplaced(tactic));
}

std::string fixturePath;

void ReadTacticOnce(benchmark::State &state)
{
    for (auto _ : state) {
        Tactic tactic;
        if (readTactic(fixturePath, tactic)) {
            state.SkipWithError("cannot read the fixture");
            return;
        }
        benchmark::DoNotOptimize(tactic);
    }
}

void FillInWholePitch(benchmark::State &state)
{
    const Tactic tactic = builtTactic();
    const std::vector<AreaNumber> targets = allAreas();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fillInEdit(tactic, keyAreas, targets));
    }
}

bool writeFixture(const std::filesystem::path &path)
{
    const std::vector<std::uint8_t> bytes = builtTactic().bytesToSave();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

BENCHMARK(ReadTacticOnce);
BENCHMARK(FillInWholePitch);

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const auto dir = std::filesystem::temp_directory_path()
        / ("fillin_bench_" + std::to_string(std::random_device {}()));
    std::filesystem::create_directory(dir);
    fixturePath = (dir / "bench.TAC").string();
    if (!writeFixture(fixturePath)) {
        std::perror(fixturePath.c_str());
        return 1;
    }
    printActions();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
