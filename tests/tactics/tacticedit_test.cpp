/*
 * Checks the builders that produce a TacticEdit — moveEdit, setCodesEdit and differenceEdit — and
 * the edit's apply, revert and append. An edit is a list of CodeChange entries, each holding
 * player, area, the byte before and the byte after. Applying an edit and then reverting it must
 * give back the tactic exactly. Most cases start from a 359-byte tactic filled with 0x33 with only
 * area 7 set, so a change outside that area would show.
 */
#include "tactics/tactic.h"
#include "tactics/tacticedit.h"

#include <gtest/gtest.h>

#include <random>

using namespace tactics;

namespace {

constexpr AreaNumber area = 7;

Tactic withArea(const AreaCodes &codes)
{
    // The 0x33 fill differs from every code placed in area 7 by the cases.
    Tactic tactic(std::vector<std::uint8_t>(359, 0x33));
    for (int player = 1; player <= 10; ++player) {
        tactic.setCode(player, area, codes[player - 1]);
    }
    return tactic;
}

} // namespace

TEST(MoveEdit, MovesSwapsOrLeavesAlone)
{
    // Players 3 and 10 share 0x20. Player 9 holds 0xFF, the one the case names call without a
    // place.
    const AreaCodes start { 0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0xFF, 0x20 };
    const struct
    {
        const char *name;
        int player;
        CellCode target;
        AreaCodes expected;
        std::size_t changes;
    } cases[] = {
        { "to a free cell",
          1,
          0x77,
          { 0x77, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0xFF, 0x20 },
          1 },
        { "onto a teammate",
          2,
          0x40,
          { 0x00, 0x40, 0x20, 0x30, 0x10, 0x50, 0x60, 0x70, 0xFF, 0x20 },
          2 },
        { "onto two sharing a cell",
          1,
          0x20,
          { 0x20, 0x10, 0x00, 0x30, 0x40, 0x50, 0x60, 0x70, 0xFF, 0x00 },
          3 },
        { "onto his own cell", 4, 0x30, start, 0 },
        { "without a place, to a free cell",
          9,
          0xEF,
          { 0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0xEF, 0x20 },
          1 },
        { "without a place, onto a teammate",
          9,
          0x50,
          { 0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x50, 0x20 },
          1 },
    };
    for (const auto &[name, player, target, expected, changes] : cases) {
        Tactic tactic = withArea(start);
        const Tactic before = tactic;
        const TacticEdit edit = moveEdit(tactic, player, area, target);
        EXPECT_EQ(edit.changes.size(), changes) << name;
        edit.apply(tactic);
        EXPECT_EQ(tactic.codes(area), expected) << name;
        for (const CodeChange &change : edit.changes) {
            EXPECT_EQ(change.area, area) << name;
        }
        edit.revert(tactic);
        EXPECT_EQ(tactic, before) << name;
    }
}

TEST(SetCodesEdit, ListsOnlyTheBytesThatChange)
{
    const Tactic tactic = withArea({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    const TacticEdit edit = setCodesEdit(tactic, area, { 1, 2, 0x33, 4, 5, 6, 7, 8, 9, 0xFF });
    // Players whose new code equals the old one get no entry; only players 3 and 10 are listed.
    const std::vector<CodeChange> expected { { 3, area, 3, 0x33 }, { 10, area, 10, 0xFF } };
    EXPECT_EQ(edit.changes, expected);
}

TEST(DifferenceEdit, ListsEachByteThatDiffersAndTurnsOneIntoTheOther)
{
    Tactic from(std::vector<std::uint8_t>(359, 0x33));
    Tactic to = from;
    to.setCode(9, 23, 0x40);
    to.setCode(2, 23, 0x41);
    to.setCode(10, 35, 0xFF);
    const TacticEdit edit = differenceEdit(from, to);
    // The entries come out in player order, not in the order the codes were set (9, 2, 10).
    const std::vector<CodeChange> expected { { 2, 23, 0x33, 0x41 }, { 9, 23, 0x33, 0x40 },
                                             { 10, 35, 0x33, 0xFF } };
    EXPECT_EQ(edit.changes, expected);
    edit.apply(from);
    EXPECT_TRUE(from == to);
    // Two equal tactics give an empty edit.
    EXPECT_TRUE(differenceEdit(to, to).empty());
}

TEST(TacticEdit, UndoAndRedoRetraceEverySteps)
{
    std::mt19937 random(42);
    std::uniform_int_distribution<int> player(1, 10), anyArea(1, 35), code(0, 255);
    Tactic tactic(std::vector<std::uint8_t>(400, 0x44));
    const auto original = tactic.bytesToSave();

    std::vector<TacticEdit> done;
    // states[i] holds the bytes after the first i edits, so reverting edit i must give states[i]
    // and applying it must give states[i + 1].
    std::vector<std::vector<std::uint8_t>> states { original };
    for (int step = 0; step < 200; ++step) {
        // Random moves include moves onto a player's own cell, which give empty edits that must
        // still revert and apply cleanly.
        const TacticEdit edit = moveEdit(tactic, player(random), anyArea(random),
                                         static_cast<CellCode>(code(random)));
        edit.apply(tactic);
        done.push_back(edit);
        states.push_back(tactic.bytesToSave());
    }
    // All the way back, then forward again, then halfway back.
    for (std::size_t step = done.size(); step-- > 0;) {
        done[step].revert(tactic);
        ASSERT_EQ(tactic.bytesToSave(), states[step]) << step;
    }
    EXPECT_EQ(tactic.bytesToSave(), original);
    for (std::size_t step = 0; step < done.size(); ++step) {
        done[step].apply(tactic);
        ASSERT_EQ(tactic.bytesToSave(), states[step + 1]) << step;
    }
    // Reverts edits 199 down to 100, leaving the state after the first 100.
    for (std::size_t step = done.size(); step-- > done.size() / 2;) {
        done[step].revert(tactic);
    }
    EXPECT_EQ(tactic.bytesToSave(), states[done.size() / 2]);
}

TEST(TacticEdit, AppendJoinsEditsIntoOne)
{
    const struct
    {
        const char *name;
        std::vector<CodeChange> first;
        std::vector<CodeChange> later;
        std::vector<CodeChange> joined;
    } cases[] = {
        { "other bytes are added",
          { { 1, 7, 0x33, 0x10 } },
          { { 1, 8, 0x33, 0x20 } },
          { { 1, 7, 0x33, 0x10 }, { 1, 8, 0x33, 0x20 } } },
        { "a byte changed twice keeps its first before",
          { { 2, 7, 0x33, 0x10 }, { 3, 7, 0x33, 0x11 } },
          { { 2, 7, 0x10, 0x20 } },
          { { 2, 7, 0x33, 0x20 }, { 3, 7, 0x33, 0x11 } } },
        { "a byte put back drops out",
          { { 2, 7, 0x33, 0x10 }, { 3, 7, 0x33, 0x11 } },
          { { 2, 7, 0x10, 0x33 } },
          { { 3, 7, 0x33, 0x11 } } },
    };
    for (const auto &c : cases) {
        TacticEdit edit { c.first };
        edit.append(TacticEdit { c.later });
        EXPECT_EQ(edit.changes, c.joined) << c.name;
        // The joined edit does what the two did one after the other.
        Tactic stepwise(std::vector<std::uint8_t>(359, 0x33));
        Tactic joined = stepwise;
        const Tactic before = stepwise;
        TacticEdit { c.first }.apply(stepwise);
        TacticEdit { c.later }.apply(stepwise);
        edit.apply(joined);
        EXPECT_EQ(joined, stepwise) << c.name;
        edit.revert(joined);
        EXPECT_EQ(joined, before) << c.name;
    }
}
