/*
 * Checks reshapeEdit, which moves chosen players of one area away from or toward their group's
 * centre column, or one row up or down. It returns the edit together with the players an edge or a
 * teammate kept in place. Each case builds a tactic and checks the held list. It then applies the
 * edit and compares the area's ten codes, and finally reverts the edit and expects the whole
 * tactic restored.
 */
#include "tactics/formationshape.h"
#include "tactics/tactic.h"

#include <gtest/gtest.h>

using namespace tactics;

namespace {

// Area 9 is the only area the cases write; every other byte stays at 0x44.
constexpr AreaNumber area = 9;

// Fills all 359 bytes with 0x44 and then overwrites only area 9's ten codes.
Tactic withArea(const AreaCodes &codes)
{
    Tactic tactic(std::vector<std::uint8_t>(359, 0x44));
    for (int player = 1; player <= 10; ++player) {
        tactic.setCode(player, area, codes[player - 1]);
    }
    return tactic;
}

} // namespace

// A code's high digit counts columns from the right touchline (0 to 14), its low digit rows
// from the bottom goal line (0 to 15): a step left is sixteen codes more, a step up one more.
TEST(Reshape, AboutTheCentreOfTheGroup)
{
    // Players 5 to 10 keep these codes in every case but one; the lambda below overwrites only the
    // leading players' codes.
    const AreaCodes others { 0, 0, 0, 0, 0x47, 0x67, 0x87, 0xA7, 0x6B, 0x8B };
    const auto with = [&others](std::initializer_list<CellCode> firsts) {
        // Copies the given codes over players 1 onward and keeps the rest of the defaults.
        AreaCodes codes = others;
        std::copy(firsts.begin(), firsts.end(), codes.begin());
        return codes;
    };
    const struct
    {
        const char *name;
        std::vector<PlayerNumber> players;
        Reshape reshape;
        AreaCodes start;
        AreaCodes expected;
        std::vector<PlayerNumber> held;
    } cases[] = {
        { "a back four widened",
          { 1, 2, 3, 4 },
          Reshape::Widen,
          with({ 0xC1, 0x91, 0x51, 0x21 }),
          with({ 0xD1, 0xA1, 0x41, 0x11 }),
          {} },
        { "and narrowed",
          { 1, 2, 3, 4 },
          Reshape::Narrow,
          with({ 0xC1, 0x91, 0x51, 0x21 }),
          with({ 0xB1, 0x81, 0x61, 0x31 }),
          {} },
        { "one on the centre stays",
          { 1, 2, 3 },
          Reshape::Widen,
          with({ 0xC1, 0x71, 0x21, 0x02 }),
          with({ 0xD1, 0x71, 0x11, 0x02 }),
          {} },
        { "the touchline holds one",
          { 1, 2 },
          Reshape::Widen,
          with({ 0xE1, 0xA1, 0x21, 0x02 }),
          with({ 0xE1, 0x91, 0x21, 0x02 }),
          { 1 } },
        { "a column from the centre is narrow enough",
          { 1, 2 },
          Reshape::Narrow,
          with({ 0x81, 0x61, 0x21, 0x02 }),
          with({ 0x81, 0x61, 0x21, 0x02 }),
          {} },
        { "never past the centre",
          { 1, 2 },
          Reshape::Narrow,
          with({ 0x91, 0x61, 0x21, 0x02 }),
          with({ 0x81, 0x71, 0x21, 0x02 }),
          {} },
        { "not onto one who stays",
          { 1, 2, 3 },
          Reshape::Narrow,
          with({ 0x91, 0x81, 0x51, 0x02 }),
          with({ 0x91, 0x81, 0x61, 0x02 }),
          {} },
        { "pushed up, the top row holds one",
          { 1, 2 },
          Reshape::PushUp,
          with({ 0x1F, 0x31, 0x21, 0x02 }),
          with({ 0x1F, 0x32, 0x21, 0x02 }),
          { 1 } },
        { "dropped back, the goal line holds one",
          { 1, 2 },
          Reshape::DropBack,
          with({ 0x10, 0x31, 0x21, 0x02 }),
          with({ 0x10, 0x30, 0x21, 0x02 }),
          { 1 } },
        { "a teammate outside the group gives way",
          { 1, 2 },
          Reshape::Widen,
          with({ 0xC7, 0x27, 0xD7, 0x02 }),
          with({ 0xD7, 0x17, 0xC7, 0x02 }),
          {} },
        { "a teammate where one lands takes his old place",
          { 5, 8 },
          Reshape::Narrow,
          with({ 0x57, 0x21, 0x31, 0x02 }),
          { 0x47, 0x21, 0x31, 0x02, 0x57, 0x67, 0x87, 0x97, 0x6B, 0x8B },
          {} },
        { "one with no place stays without one",
          { 1, 2, 3 },
          Reshape::PushUp,
          with({ 0xFF, 0x31, 0x21, 0x02 }),
          with({ 0xFF, 0x32, 0x22, 0x02 }),
          {} },
    };
    // A back four at columns 12, 9, 5 and 2 has its centre at column 7. Widening moves each player
    // one column away from it, to 13, 10, 4 and 1, and narrowing moves each one column toward it,
    // to 11, 8, 6 and 3. In the give-way cases, player 3 at 0xD7 moves to 0xC7, which player 1 has
    // just left, and player 1 at 0x57 moves to player 5's old 0x47.
    for (const auto &c : cases) {
        Tactic tactic = withArea(c.start);
        const Tactic before = tactic;
        const GroupMove move = reshapeEdit(tactic, c.players, area, c.reshape);
        EXPECT_EQ(move.held, c.held) << c.name;
        move.edit.apply(tactic);
        EXPECT_EQ(tactic.codes(area), c.expected) << c.name;
        // Reverting must restore every byte, including the 0x44 filler and the codes of teammates
        // who gave way.
        move.edit.revert(tactic);
        EXPECT_EQ(tactic, before) << c.name;
    }
}
