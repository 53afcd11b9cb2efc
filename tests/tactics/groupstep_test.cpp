/*
 * Checks stepPlayersEdit, which moves chosen players of one area one cell in a direction, makes
 * teammates in the way give way, and reports which players an edge held. It also checks
 * firstUnplaced, which finds a chosen player whose code names no cell. Each case applies the edit
 * and compares the area's codes, then reverts it and expects the tactic as it was.
 */
#include "tactics/groupstep.h"
#include "tactics/tactic.h"

#include <gtest/gtest.h>

using namespace tactics;

namespace {

// Area 22 is the only area the cases write.
constexpr AreaNumber area = 22;

Tactic withArea(const AreaCodes &codes)
{
    // Every byte outside area 22 stays at 0x44, so a revert that missed any byte would show in the
    // whole-tactic comparison.
    Tactic tactic(std::vector<std::uint8_t>(359, 0x44));
    for (int player = 1; player <= 10; ++player) {
        tactic.setCode(player, area, codes[player - 1]);
    }
    return tactic;
}

} // namespace

// A code counts cells from the bottom right: a step up the screen is one code more, a step
// to the right sixteen codes less.
TEST(StepPlayers, TheGroupMovesAndTeammatesGiveWay)
{
    // dy −1 raises each code by one (a step up), and dx 1 lowers it by 16 (a step right).
    const struct
    {
        const char *name;
        std::vector<PlayerNumber> players;
        int dx;
        int dy;
        AreaCodes start;
        AreaCodes expected;
    } cases[] = {
        { "a line of four up a row",
          { 5, 6, 7, 8 },
          0,
          -1,
          { 0x02, 0x22, 0x52, 0x92, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 },
          { 0x02, 0x22, 0x52, 0x92, 0x26, 0x56, 0x96, 0xC6, 0x69, 0x89 } },
        { "a teammate ahead takes the mover's old place",
          { 5, 6 },
          0,
          -1,
          { 0x02, 0x56, 0x52, 0x92, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 },
          { 0x02, 0x55, 0x52, 0x92, 0x26, 0x56, 0x95, 0xC5, 0x69, 0x89 } },
        { "along a line, the one ahead goes to its back",
          { 2, 3 },
          0,
          -1,
          { 0x76, 0x74, 0x75, 0x92, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 },
          { 0x74, 0x75, 0x76, 0x92, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 } },
        { "sideways, two sharing a cell go together",
          { 9, 10 },
          1,
          0,
          { 0x02, 0x22, 0x52, 0x92, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x69 },
          { 0x02, 0x22, 0x52, 0x92, 0x25, 0x55, 0x95, 0xC5, 0x59, 0x59 } },
    };
    for (const auto &c : cases) {
        Tactic tactic = withArea(c.start);
        const Tactic before = tactic;
        // Players 2 and 3 at 0x74 and 0x75 step to 0x75 and 0x76, and player 1, who stood at 0x76,
        // is placed at 0x74 behind them. Players 9 and 10, both on 0x69, land together on 0x59.
        const GroupMove move = stepPlayersEdit(tactic, c.players, area, c.dx, c.dy);
        const TacticEdit &edit = move.edit;
        edit.apply(tactic);
        EXPECT_EQ(tactic.codes(area), c.expected) << c.name;
        edit.revert(tactic);
        EXPECT_EQ(tactic, before) << c.name;
        // None of these steps reaches an edge, so nobody is held.
        EXPECT_TRUE(move.held.empty()) << c.name;
    }
}

TEST(StepPlayers, TheEdgeHoldsOnlyThoseAtIt)
{
    const struct
    {
        const char *name;
        std::vector<PlayerNumber> players;
        int dx;
        int dy;
        AreaCodes start;
        AreaCodes expected;
        std::vector<PlayerNumber> held;
    } cases[] = {
        { "one on the top row stays, the others go up",
          { 1, 2, 3 },
          0,
          -1,
          { 0x31, 0x5F, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x89 },
          { 0x32, 0x5F, 0x53, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x89 },
          { 2 } },
        { "one with no place stays as he is",
          { 1, 3, 4 },
          0,
          -1,
          { 0x31, 0x5F, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x89 },
          { 0x32, 0x5F, 0x53, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x89 },
          {} },
        { "at the left touchline",
          { 9, 10 },
          -1,
          0,
          { 0x31, 0x5F, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x89 },
          { 0x31, 0x5F, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x99 },
          { 9 } },
        { "a line pressed against the touchline stays",
          { 8, 9, 10 },
          -1,
          0,
          { 0x31, 0x5F, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xB9, 0xE9, 0xD9 },
          { 0x31, 0x5F, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC9, 0xE9, 0xD9 },
          { 9, 10 } },
        { "everybody at the bottom",
          { 1, 2 },
          0,
          1,
          { 0x30, 0x50, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x89 },
          { 0x30, 0x50, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xE9, 0x89 },
          { 1, 2 } },
    };
    // Player 9 at column 14 (0xE9) cannot step further left. Player 10 at 0xD9, whose target is
    // 0xE9, is then held as well, while player 8 steps from 0xB9 to 0xC9. Player 4 at 0xFF is
    // neither moved nor listed as held. Stepping down from row 0 holds both players and changes
    // nothing.
    for (const auto &c : cases) {
        Tactic tactic = withArea(c.start);
        const Tactic before = tactic;
        const GroupMove move = stepPlayersEdit(tactic, c.players, area, c.dx, c.dy);
        EXPECT_EQ(move.held, c.held) << c.name;
        move.edit.apply(tactic);
        EXPECT_EQ(tactic.codes(area), c.expected) << c.name;
        move.edit.revert(tactic);
        EXPECT_EQ(tactic, before) << c.name;
    }
}

TEST(StepPlayers, TheFirstWithoutAPlaceIsFound)
{
    // 0xFF and 0xF0 are 240 or more, past the 240 cells, so players 4 and 9 have no place.
    const AreaCodes codes { 0x31, 0x5F, 0x52, 0xFF, 0x25, 0x55, 0x95, 0xC5, 0xF0, 0x89 };
    // Players are checked in the order given, so {1, 4, 9} gives 4 and a list with no unplaced
    // player gives nullopt.
    EXPECT_EQ(firstUnplaced(codes, { 1, 2, 3 }), std::nullopt);
    EXPECT_EQ(firstUnplaced(codes, { 1, 4, 9 }), PlayerNumber(4));
    EXPECT_EQ(firstUnplaced(codes, { 9, 10 }), PlayerNumber(9));
}
