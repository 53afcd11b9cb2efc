#include "tactics/fillin.h"
#include "tactics/tactic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

using namespace tactics;

namespace {

struct AreaFormation
{
    AreaNumber area;
    AreaCodes codes;
};

constexpr CellCode X = noPlace;

// Away from the key areas player p stands on 0x0E + 0x10 * (p - 1): every cell distinct.
Tactic withKeys(const std::vector<AreaFormation> &keys)
{
    std::vector<std::uint8_t> bytes(359);
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        bytes[offset] = static_cast<std::uint8_t>(offset * 7 + 3);
    }
    Tactic tactic(bytes);
    for (int area = 1; area <= 35; ++area) {
        for (int player = 1; player <= 10; ++player) {
            tactic.setCode(player, area, static_cast<CellCode>(0x0E + 0x10 * (player - 1)));
        }
    }
    for (const auto &[area, codes] : keys) {
        for (int player = 1; player <= 10; ++player) {
            tactic.setCode(player, area, codes[player - 1]);
        }
    }
    return tactic;
}

std::vector<AreaNumber> keyAreas(const std::vector<AreaFormation> &keys)
{
    std::vector<AreaNumber> areas;
    for (const AreaFormation &key : keys) {
        areas.push_back(key.area);
    }
    return areas;
}

std::vector<AreaNumber> allBut(const std::vector<AreaNumber> &left)
{
    std::vector<AreaNumber> areas = allAreas();
    std::erase_if(areas, [&](AreaNumber area) {
        return std::find(left.begin(), left.end(), area) != left.end();
    });
    return areas;
}

// The ball at the ends of the middle column: areas 3 (own goal) and 33 (the other). Between
// them, areas 8, 13, 18, 23 and 28 lie 1 to 5 areas from area 3, so each player goes t / 6 of
// the way from his place in 3 to his place in 33, rounded halves up.
const std::vector<AreaFormation> columnEnds {
    { 3, { 0x70, 0xC2, 0x13, 0x91, 0x50, 0xA6, 0xE4, X, X, 0xF0 } },
    { 33, { 0x70, 0xC8, 0x73, 0x95, 0x53, 0x4C, 0xB4, X, 0x3E, 0x0F } },
};
const std::vector<AreaFormation> columnBetween {
    { 8, { 0x70, 0xC3, 0x23, 0x92, 0x51, 0x97, 0xE4, 0x7E, 0x3E, 0x0F } },
    { 13, { 0x70, 0xC4, 0x33, 0x92, 0x51, 0x88, 0xD4, 0x7E, 0x3E, 0x0F } },
    { 18, { 0x70, 0xC5, 0x43, 0x93, 0x52, 0x79, 0xD4, 0x7E, 0x3E, 0x0F } },
    { 23, { 0x70, 0xC6, 0x53, 0x94, 0x52, 0x6A, 0xC4, 0x7E, 0x3E, 0x0F } },
    { 28, { 0x70, 0xC7, 0x63, 0x94, 0x53, 0x5B, 0xC4, 0x7E, 0x3E, 0x0F } },
};

// Player 2 goes from 0x60 to 0x80 and meets player 1 on 0x70 in areas 13, 18 and 23; he
// moves to the nearest free cell, 0x60 (before 0x71 and 0x80). Player 4 blends onto 0x8E,
// where player 9 keeps his place; 0x7E and 0x9E are taken too, so he moves to 0x8D.
const std::vector<AreaFormation> sharedEnds {
    { 3, { 0x70, 0x60, X, 0x8E, X, X, X, X, X, X } },
    { 33, { 0x70, 0x80, X, 0x8E, X, X, X, X, X, X } },
};
constexpr AreaCodes sharedMiddle { 0x70, 0x60, 0x2E, 0x8D, 0x4E, 0x5E, 0x6E, 0x7E, 0x8E, 0x9E };
constexpr AreaCodes sharedTop { 0x70, 0x80, 0x2E, 0x8D, 0x4E, 0x5E, 0x6E, 0x7E, 0x8E, 0x9E };
const std::vector<SharedCell> sharedMoves {
    { 8, 4, 9, 0x8E, 0x8D },  { 13, 2, 1, 0x70, 0x60 }, { 13, 4, 9, 0x8E, 0x8D },
    { 18, 2, 1, 0x70, 0x60 }, { 18, 4, 9, 0x8E, 0x8D }, { 23, 2, 1, 0x70, 0x60 },
    { 23, 4, 9, 0x8E, 0x8D }, { 28, 4, 9, 0x8E, 0x8D },
};

constexpr AreaCodes centreFormation { 0x70, 0xC3, 0x93, 0x53, 0x13, 0xC7, 0x97, 0x57, 0x19, 0x7B };

// Player p on `column` and the row `row + p`: ten cells of one column.
AreaCodes columnOfPlayers(int column, int row)
{
    AreaCodes codes {};
    for (int player = 1; player <= 10; ++player) {
        codes[player - 1] = static_cast<CellCode>(column << 4 | (row + player));
    }
    return codes;
}

// Player p on the row `row` and the column `column + p`: ten cells of one row.
AreaCodes rowOfPlayers(int column, int row)
{
    AreaCodes codes {};
    for (int player = 1; player <= 10; ++player) {
        codes[player - 1] = static_cast<CellCode>((column + player) << 4 | row);
    }
    return codes;
}

// The ends of row 4 (areas 20 and 16) and of the middle column (3 and 33). Along the row the
// team moves from column 10 to column 2, two columns an area; the middle column's own keys
// give area 18 halfway between theirs, rows 1 to 10 and 6 to 15: rows 4 to 13 (halves up).
const std::vector<AreaFormation> rowAndColumnEnds {
    { 20, columnOfPlayers(10, 2) },
    { 16, columnOfPlayers(2, 2) },
    { 3, columnOfPlayers(7, 0) },
    { 33, columnOfPlayers(7, 5) },
};

// Keys off the grid: area 23 lies on the edge from area 27 to area 19 of the triangles
// between the keys, halfway; key 29, beside it, and key 1, far off, do not pull it. Area 24
// lies halfway between the keys of its column, 29 and 19.
const std::vector<AreaFormation> offTheGrid {
    { 29, columnOfPlayers(12, 0) },
    { 27, columnOfPlayers(2, 0) },
    { 19, columnOfPlayers(10, 2) },
    { 1, columnOfPlayers(0, 5) },
};

// Two keys, corner to corner: the centre lies halfway on the line between them.
const std::vector<AreaFormation> twoCorners {
    { 1, columnOfPlayers(1, 0) },
    { 35, columnOfPlayers(13, 4) },
};

// Rows rising up the middle column (areas 8, 18, 28: rows 2, 5 and 10), while keys off it, 20
// and 1, hold everyone on row 0.
const std::vector<AreaFormation> risingColumn {
    { 8, rowOfPlayers(2, 2) },  { 18, rowOfPlayers(2, 5) }, { 28, rowOfPlayers(2, 10) },
    { 20, rowOfPlayers(3, 0) }, { 1, rowOfPlayers(1, 0) },
};

// Four corners and the centre, each a different formation; player 10 has none in 5 and 35.
const std::vector<AreaFormation> cornersAndCentre {
    { 1, { 0x71, 0xB1, 0x91, 0x51, 0x31, 0xC4, 0x94, 0x54, 0x26, 0x86 } },
    { 5, { 0x71, 0xB1, 0x91, 0x51, 0x31, 0xB4, 0x84, 0x44, 0x16, X } },
    { 18, { 0x70, 0xC3, 0x93, 0x53, 0x13, 0xC7, 0x97, 0x57, 0x19, 0x7B } },
    { 31, { 0x74, 0xC8, 0x98, 0x58, 0x28, 0xCB, 0x9B, 0x5B, 0x2D, 0x8D } },
    { 35, { 0x74, 0xC8, 0x98, 0x58, 0x28, 0xBB, 0x8B, 0x4B, 0x1D, X } },
};

struct FillCase
{
    const char *name;
    std::vector<AreaFormation> keys;
    std::vector<AreaNumber> targets;
    std::vector<AreaNumber> filled;
    /// Formations worked out by hand; the cases without them check only what always holds.
    std::vector<AreaFormation> expected;
    std::optional<std::vector<SharedCell>> shared;
    /// A column (0 at the left) up which no player's row may fall.
    std::optional<int> rising = std::nullopt;
};

void PrintTo(const FillCase &fill, std::ostream *out)
{
    *out << fill.name;
}

std::vector<AreaFormation> everyArea(const std::vector<AreaNumber> &areas, const AreaCodes &codes)
{
    std::vector<AreaFormation> formations;
    for (const AreaNumber area : areas) {
        formations.push_back({ area, codes });
    }
    return formations;
}

std::vector<FillCase> fillCases()
{
    return {
        { "even progression along a column",
          columnEnds,
          areasInColumn(2),
          { 8, 13, 18, 23, 28 },
          columnBetween,
          std::vector<SharedCell> {} },
        { "shared cells moved",
          sharedEnds,
          areasInColumn(2),
          { 8, 13, 18, 23, 28 },
          { { 8, sharedMiddle },
            { 13, sharedMiddle },
            { 18, sharedMiddle },
            { 23, sharedMiddle },
            { 28, sharedTop } },
          sharedMoves },
        { "one key area, a row through it",
          { { 18, centreFormation } },
          areasInRow(3),
          { 16, 17, 19, 20 },
          everyArea({ 16, 17, 19, 20 }, centreFormation),
          std::vector<SharedCell> {} },
        { "no key area", {}, allAreas(), {}, {}, std::vector<SharedCell> {} },
        { "a selection, odd numbers ignored",
          everyArea({ 1, 5, 18, 31, 35 }, centreFormation),
          { 7, 0, 2, 36, 7, 18 },
          { 2, 7 },
          everyArea({ 2, 7 }, centreFormation),
          std::vector<SharedCell> {} },
        { "whole pitch from corners and centre",
          cornersAndCentre,
          allAreas(),
          allBut({ 1, 5, 18, 31, 35 }),
          {},
          std::nullopt },
        { "a row with two keys, from those alone",
          rowAndColumnEnds,
          areasInRow(3),
          { 17, 18, 19 },
          { { 19, columnOfPlayers(8, 2) },
            { 18, columnOfPlayers(6, 2) },
            { 17, columnOfPlayers(4, 2) } },
          std::vector<SharedCell> {} },
        { "the whole pitch: a column from its own keys first",
          rowAndColumnEnds,
          allAreas(),
          allBut({ 3, 16, 20, 33 }),
          { { 18, columnOfPlayers(7, 3) }, { 8, columnOfPlayers(7, 1) } },
          std::nullopt },
        { "keys off the grid, from the nearest only",
          offTheGrid,
          allAreas(),
          allBut({ 1, 19, 27, 29 }),
          { { 23, columnOfPlayers(6, 1) }, { 24, columnOfPlayers(11, 1) } },
          std::nullopt },
        { "two keys, corner to corner",
          twoCorners,
          allAreas(),
          allBut({ 1, 35 }),
          { { 18, columnOfPlayers(7, 2) } },
          std::vector<SharedCell> {} },
        { "a column of rising keys",
          risingColumn,
          allAreas(),
          allBut({ 1, 8, 18, 20, 28 }),
          {},
          std::nullopt,
          2 },
    };
}

void expectOnlyFilledChanged(const Tactic &before, const Tactic &after, const FillCase &fill)
{
    for (int area = 1; area <= 35; ++area) {
        if (std::find(fill.filled.begin(), fill.filled.end(), area) == fill.filled.end()) {
            EXPECT_EQ(after.codes(area), before.codes(area)) << "area " << area;
        }
    }
}

// Blended players are on cells of their own; everyone else was already (see withKeys).
void expectOnePlayerACell(const Tactic &tactic, const std::vector<AreaNumber> &areas)
{
    for (const AreaNumber area : areas) {
        std::set<CellCode> cells;
        for (const CellCode code : tactic.codes(area)) {
            EXPECT_TRUE(code >= 0xF0 || cells.insert(code).second) << "area " << int(area);
        }
    }
}

void expectRowsNeverFall(const Tactic &tactic, int column)
{
    const std::vector<AreaNumber> upwards = areasInColumn(column);
    for (std::size_t step = 1; step < upwards.size(); ++step) {
        for (int player = 1; player <= 10; ++player) {
            EXPECT_GE(tactic.code(player, upwards[step]) & 15,
                      tactic.code(player, upwards[step - 1]) & 15)
                << "player " << player << " from area " << int(upwards[step - 1]) << " to "
                << int(upwards[step]);
        }
    }
}

class FillInCases : public testing::TestWithParam<FillCase>
{
};

} // namespace

TEST_P(FillInCases, BlendsTheAreasAskedFor)
{
    const FillCase &fill = GetParam();
    Tactic tactic = withKeys(fill.keys);
    const Tactic before = tactic;
    const FillIn result = fillInEdit(tactic, keyAreas(fill.keys), fill.targets);
    EXPECT_EQ(result.filled, fill.filled);
    if (fill.shared) {
        EXPECT_EQ(result.shared, *fill.shared);
    }
    for (const CodeChange &change : result.edit.changes) {
        EXPECT_LT(change.after, 0xF0) << change.player << " in " << int(change.area);
        EXPECT_EQ(change.before, before.code(change.player, change.area));
    }
    result.edit.apply(tactic);
    for (const auto &[area, codes] : fill.expected) {
        EXPECT_EQ(tactic.codes(area), codes) << "area " << int(area);
    }
    expectOnlyFilledChanged(before, tactic, fill);
    expectOnePlayerACell(tactic, fill.filled);
    if (fill.rising) {
        expectRowsNeverFall(tactic, *fill.rising);
    }
    result.edit.revert(tactic);
    EXPECT_EQ(tactic, before);
    EXPECT_EQ(tactic.bytesToSave(), before.bytesToSave());
}

INSTANTIATE_TEST_SUITE_P(FillIn, FillInCases, testing::ValuesIn(fillCases()),
                         [](const testing::TestParamInfo<FillCase> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST(FillIn, RowsAndColumnsOfTheGrid)
{
    EXPECT_EQ(areasInRow(0), (std::vector<AreaNumber> { 35, 34, 33, 32, 31 }));
    EXPECT_EQ(areasInRow(6), (std::vector<AreaNumber> { 5, 4, 3, 2, 1 }));
    // Up the pitch, from our goal.
    EXPECT_EQ(areasInColumn(0), (std::vector<AreaNumber> { 5, 10, 15, 20, 25, 30, 35 }));
    EXPECT_EQ(areasInColumn(4), (std::vector<AreaNumber> { 1, 6, 11, 16, 21, 26, 31 }));
    EXPECT_TRUE(areasInRow(7).empty());
    EXPECT_TRUE(areasInRow(-1).empty());
    EXPECT_TRUE(areasInColumn(5).empty());
    EXPECT_EQ(allAreas().size(), 35u);
}

namespace {

struct Spread
{
    double mean = 0;
    double beyondOneCell = 0;
};

// How far Fill In's places lie from a sample's own, in cells (the larger of the column and row
// steps), over the areas filled from a 3×3 grid of its areas.
Spread spreadFromGrid(const Tactic &sample)
{
    std::vector<AreaNumber> keys;
    for (const int row : { 0, 3, 6 }) {
        for (const int column : { 0, 2, 4 }) {
            keys.push_back(areasInRow(row)[column]);
        }
    }
    Tactic filled = sample;
    const FillIn result = fillInEdit(sample, keys, allAreas());
    result.edit.apply(filled);
    int total = 0, beyond = 0, places = 0;
    for (const AreaNumber area : result.filled) {
        for (int player = 1; player <= 10; ++player) {
            const int own = sample.code(player, area);
            const int made = filled.code(player, area);
            const int cells
                = std::max(std::abs((own >> 4) - (made >> 4)), std::abs((own & 15) - (made & 15)));
            total += cells;
            beyond += cells > 1;
            ++places;
        }
    }
    return { static_cast<double>(total) / places, static_cast<double>(beyond) / places };
}

class SampleFromGrid : public testing::TestWithParam<const char *>
{
};

} // namespace

TEST_P(SampleFromGrid, GivesTheSampleBack)
{
    Tactic sample;
    ASSERT_FALSE(readTactic(std::string(EXAMPLES_DIR "/") + GetParam(), sample));
    const Spread spread = spreadFromGrid(sample);
    EXPECT_LE(spread.mean, 0.6);
    EXPECT_LE(spread.beyondOneCell, 0.01);
}

INSTANTIATE_TEST_SUITE_P(FillIn, SampleFromGrid,
                         testing::Values("442.tac", "433.tac", "352.tac", "4231.tac", "343.tac",
                                         "532.tac", "4141.tac"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             const std::string file = info.param;
                             return "sample" + file.substr(0, file.find('.'));
                         });
