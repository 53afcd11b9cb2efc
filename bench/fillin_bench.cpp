// How near Fill In comes to each sample tactic from a few of its areas: the distance in cells
// (the larger of the column and row steps) between its places and the sample's own, beside the
// same for blending every area from all keys by 1 / distance, as Fill In did before. Then a whole
// tactic built from an empty one: the user's actions, with five key formations (the four corners
// and the centre) placed by hand and one Fill In, against placing every player of every area by
// hand; then the time Fill In takes beside one read of a tactics file, the floor, both measured
// in this run. Prints figures; nothing passes or fails.

#include "tactics/cellplace.h"
#include "tactics/fillin.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"
#include "tactics/tactic.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

const char *const sampleFiles[] { "442.tac", "433.tac", "352.tac", "4231.tac",
                                  "343.tac", "532.tac", "4141.tac" };

struct KeySet
{
    const char *name;
    std::vector<AreaNumber> areas;
};

std::vector<AreaNumber> gridOf(const std::vector<int> &columns, const std::vector<int> &rows)
{
    std::vector<AreaNumber> areas;
    for (const int row : rows) {
        for (const int column : columns) {
            areas.push_back(areaAt(row, column));
        }
    }
    return areas;
}

const KeySet keySets[] {
    { "3x3 grid", gridOf({ 0, 2, 4 }, { 0, 3, 6 }) },
    { "corners and centre", { 1, 5, centreArea, 31, 35 } },
    { "3x4 grid", gridOf({ 0, 2, 4 }, { 0, 2, 4, 6 }) },
};

/// What Fill In did before: each place the mean of the key areas' places weighted by 1 / the
/// distance between the areas, rounded halves up, with no parting of shared cells.
Tactic inverseDistanceFill(const Tactic &sample, const std::vector<AreaNumber> &keys)
{
    Tactic filled = sample;
    for (const AreaNumber area : allAreas()) {
        if (std::find(keys.begin(), keys.end(), area) != keys.end()) {
            continue;
        }
        for (PlayerNumber player = 1; player <= playerCount; ++player) {
            double total = 0, column = 0, row = 0;
            for (const AreaNumber key : keys) {
                const CellPlace place = *placeOfCode(sample.code(player, key));
                const double weight = 1.0
                    / std::hypot(areaRow(key) - areaRow(area), areaColumn(key) - areaColumn(area));
                total += weight;
                column += weight * place.column;
                row += weight * place.row;
            }
            const int cellColumn = static_cast<int>(std::floor(column / total + 0.5 + 1e-9));
            const int cellRow = static_cast<int>(std::floor(row / total + 0.5 + 1e-9));
            filled.setCode(
                player, area,
                codeOfCell(cellAt(cellColumns - 1 - cellColumn, cellRows - 1 - cellRow)));
        }
    }
    return filled;
}

struct Distances
{
    double mean = 0;
    int largest = 0;
    double beyondOne = 0;
};

/// Over the places of the areas that are not keys.
Distances distances(const Tactic &sample, const Tactic &filled, const std::vector<AreaNumber> &keys)
{
    int total = 0, beyond = 0, places = 0;
    Distances found;
    for (const AreaNumber area : allAreas()) {
        if (std::find(keys.begin(), keys.end(), area) != keys.end()) {
            continue;
        }
        for (PlayerNumber player = 1; player <= playerCount; ++player) {
            const CellPlace own = *placeOfCode(sample.code(player, area));
            const CellPlace made = *placeOfCode(filled.code(player, area));
            const int cells
                = std::max(std::abs(own.column - made.column), std::abs(own.row - made.row));
            total += cells;
            beyond += cells > 1;
            found.largest = std::max(found.largest, cells);
            ++places;
        }
    }
    found.mean = static_cast<double>(total) / places;
    found.beyondOne = 100.0 * beyond / places;
    return found;
}

void printSampleDistances()
{
    std::printf("Fill In against each sample's own places, in cells, from some of its areas\n"
                "(mean, largest, share of places more than one cell off; before: 1 / distance):\n");
    for (const KeySet &keys : keySets) {
        Distances sum, sumBefore;
        int largest = 0, largestBefore = 0;
        double worst = 0;
        for (const char *file : sampleFiles) {
            Tactic sample;
            if (readTactic(std::string(EXAMPLES_DIR "/") + file, sample)) {
                std::printf("  %s cannot be read\n", file);
                continue;
            }
            Tactic filled = sample;
            fillInEdit(sample, keys.areas, allAreas()).edit.apply(filled);
            const Distances now = distances(sample, filled, keys.areas);
            const Distances before
                = distances(sample, inverseDistanceFill(sample, keys.areas), keys.areas);
            std::printf("  %-18s %-9s mean %.2f, largest %d, %4.1f %% beyond one cell;"
                        " before: mean %.2f, largest %d, %4.1f %%\n",
                        keys.name, file, now.mean, now.largest, now.beyondOne, before.mean,
                        before.largest, before.beyondOne);
            sum.mean += now.mean;
            sum.beyondOne += now.beyondOne;
            sumBefore.mean += before.mean;
            sumBefore.beyondOne += before.beyondOne;
            largest = std::max(largest, now.largest);
            largestBefore = std::max(largestBefore, before.largest);
            worst = std::max(worst, now.mean);
        }
        const double count = std::size(sampleFiles);
        std::printf("  %-18s all       mean %.2f (worst sample %.2f), largest %d, %4.1f %% beyond"
                    " one cell; before: mean %.2f, largest %d, %4.1f %%\n",
                    keys.name, sum.mean / count, worst, largest, sum.beyondOne / count,
                    sumBefore.mean / count, largestBefore, sumBefore.beyondOne / count);
    }
    std::printf("\n");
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
    printSampleDistances();
    printActions();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
