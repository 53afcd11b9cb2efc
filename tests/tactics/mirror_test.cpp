/*
 * Checks reflection across the middle column of the pitch. mirroredCode and mirroredArea map codes
 * and areas to their mirror images, onSide says which half an area lies in, and findPartners pairs
 * players by where they stand in area 18. The edit builders rewrite areas from those partners.
 * Each edit case builds a tactic with area 18 set and takes the partners from it. It applies the
 * edit, compares the written areas, expects every other area unchanged, and then reverts and
 * expects the whole tactic back.
 */
#include "tactics/mirror.h"
#include "tactics/tactic.h"

#include <gtest/gtest.h>

using namespace tactics;

namespace {

using Pairs = std::array<int, 10>; // 0: no partner

// A back four, a midfield four and two strikers, in pairs across the middle column:
// 1 and 4, 2 and 3, 5 and 8, 6 and 7, 9 and 10.
constexpr AreaCodes centre { 0x22, 0x52, 0x92, 0xC2, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 };
// Entry i holds player i + 1's partner, and each pair points at each other.
constexpr Pairs centrePairs { 4, 3, 2, 1, 8, 7, 6, 5, 10, 9 };

// The fill (offset × 37 + 11) mod 240 keeps every byte below 240, so every code outside area 18
// names a cell. Area 18 is then set to the given codes.
Tactic withCentre(const AreaCodes &codes)
{
    std::vector<std::uint8_t> bytes(359);
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        bytes[offset] = static_cast<std::uint8_t>((offset * 37 + 11) % 240);
    }
    Tactic tactic(bytes);
    for (int player = 1; player <= 10; ++player) {
        tactic.setCode(player, 18, codes[player - 1]);
    }
    return tactic;
}

// Turns each optional partner into its number, with 0 for none, so a whole assignment compares as
// one array.
Pairs pairsOf(const Partners &partners)
{
    Pairs pairs {};
    for (int player = 1; player <= 10; ++player) {
        pairs[player - 1] = partners.of[player - 1].value_or(0);
    }
    return pairs;
}

// Overwrites all ten players' codes in one area.
void setArea(Tactic &tactic, AreaNumber area, const AreaCodes &codes)
{
    for (int player = 1; player <= 10; ++player) {
        tactic.setCode(player, area, codes[player - 1]);
    }
}

} // namespace

TEST(Mirror, CodesAndAreasAcrossTheMiddleColumn)
{
    const std::pair<int, int> codes[] = {
        { 0x00, 0xE0 }, { 0xE0, 0x00 }, { 0x77, 0x77 }, { 0x70, 0x70 }, { 0x35, 0xB5 },
        { 0xEF, 0x0F }, { 0x6A, 0x8A }, { 0xF0, 0xF0 }, { 0xFF, 0xFF },
    };
    // The high digit h becomes 14 − h and the low digit stays. For example 0x35 becomes 0xB5 and
    // 0x77 is its own mirror, while 0xF0 and 0xFF, which name no cell, come back unchanged.
    for (const auto &[code, mirrored] : codes) {
        EXPECT_EQ(mirroredCode(code), mirrored) << code;
    }
    const std::pair<int, int> areas[] = {
        { 1, 5 },   { 5, 1 },   { 2, 4 },   { 3, 3 },   { 11, 15 }, { 12, 14 },
        { 18, 18 }, { 16, 20 }, { 31, 35 }, { 33, 33 }, { 27, 29 },
    };
    // Within each row of five the columns reverse: 1 and 5 swap, 27 and 29 swap, and the middle
    // column areas (3, 18, 33 and so on) map to themselves.
    for (const auto &[area, mirrored] : areas) {
        EXPECT_EQ(mirroredArea(area), mirrored) << area;
    }
    const std::pair<Side, std::vector<int>> sides[] = {
        { Side::Right, { 1, 2, 6, 7, 11, 12, 16, 17, 21, 22, 26, 27, 31, 32 } },
        { Side::Left, { 4, 5, 9, 10, 14, 15, 19, 20, 24, 25, 29, 30, 34, 35 } },
    };
    // Right holds the areas whose number leaves 1 or 2 when divided by 5, and Left those leaving 4
    // or 0. Middle column areas such as 3 and 8 are on neither side.
    for (const auto &[side, areasIn] : sides) {
        std::vector<int> found;
        for (int area = 1; area <= 35; ++area) {
            if (onSide(area, side)) {
                found.push_back(area);
            }
        }
        EXPECT_EQ(found, areasIn);
    }
}

TEST(Mirror, PartnersFromTheCentreFormation)
{
    const struct
    {
        const char *name;
        AreaCodes centre;
        Pairs pairs;
        std::vector<PlayerNumber> unpaired;
    } cases[] = {
        { "pairs", centre, centrePairs, {} },
        { "middle column, own partners",
          { 0x22, 0x52, 0x92, 0xC2, 0x25, 0x75, 0x7B, 0xC5, 0x69, 0x89 },
          { 4, 3, 2, 1, 8, 6, 7, 5, 10, 9 },
          {} },
        { "one out of line",
          { 0x22, 0x52, 0x92, 0xC2, 0x25, 0x55, 0x95, 0xC6, 0x69, 0x89 },
          { 4, 3, 2, 1, 0, 7, 6, 0, 10, 9 },
          { 5, 8 } },
        { "no place",
          { 0x22, 0x52, 0x92, 0xC2, 0x25, 0x55, 0x95, 0xC5, 0xFF, 0x89 },
          { 4, 3, 2, 1, 8, 7, 6, 5, 0, 0 },
          { 9, 10 } },
        { "two on a cell pair in order",
          { 0x22, 0x22, 0xC2, 0xC2, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 },
          { 3, 4, 1, 2, 8, 7, 6, 5, 10, 9 },
          {} },
        { "a paired player is not paired again",
          { 0x22, 0xC2, 0x22, 0x77, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 },
          { 2, 1, 0, 4, 8, 7, 6, 5, 10, 9 },
          { 3 } },
        { "three for two places",
          { 0x22, 0x22, 0xC2, 0x77, 0x25, 0x55, 0x95, 0xC5, 0x69, 0x89 },
          { 3, 0, 1, 4, 8, 7, 6, 5, 10, 9 },
          { 2 } },
    };
    // A player's partner stands on the mirror of his code in area 18. Player 5 at 0x25 finds
    // nobody on 0xC5, and player 8 at 0xC6 finds nobody on 0x26, so both stay unpaired, while
    // players on column 7 are their own partners. Two players sharing a cell pair in order with
    // the two on the mirrored cell (1 with 3, 2 with 4). A player whose mirrored cell holds only
    // players who are already paired stays unpaired, as player 3 does when player 2 is taken.
    for (const auto &[name, codes, pairs, unpaired] : cases) {
        const Partners partners = findPartners(withCentre(codes));
        EXPECT_EQ(pairsOf(partners), pairs) << name;
        EXPECT_EQ(partners.unpaired(), unpaired) << name;
    }
}

TEST(Mirror, FormationAndOppositeArea)
{
    // In the centre formation player 1's partner is player 4. So player 1 takes 0x61, the mirror
    // of player 4's 0x81, and player 4 takes 0xD0, the mirror of player 1's 0x10.
    const AreaCodes area1 { 0x10, 0x31, 0x61, 0x81, 0x13, 0x34, 0x64, 0x84, 0x47, 0x66 };
    // Each player takes his partner's place, mirrored.
    const AreaCodes reflected1 { 0x61, 0x81, 0xB1, 0xD0, 0x64, 0x84, 0xB4, 0xD3, 0x86, 0xA7 };
    const AreaCodes area8 { 0x30, 0x50, 0xF3, 0xA0, 0x53, 0x74, 0x94, 0xB3, 0x76, 0x77 };
    // Player 2's partner, player 3, stands on 0xF3, which names no cell and is copied unchanged.
    // Players 9 and 10 are on the middle column, so they simply exchange 0x77 and 0x76.
    const AreaCodes reflected8 { 0x40, 0xF3, 0x90, 0xB0, 0x33, 0x54, 0x74, 0x93, 0x77, 0x76 };
    const struct
    {
        const char *name;
        bool opposite;
        AreaNumber area;
        AreaNumber written;
        AreaCodes expected;
    } cases[] = {
        { "formation, corner", false, 1, 1, reflected1 },
        { "opposite, corner", true, 1, 5, reflected1 },
        { "formation, middle column", false, 8, 8, reflected8 },
        { "opposite of the middle column is itself", true, 8, 8, reflected8 },
    };
    // The formation edit writes back into the same area. The opposite edit writes into the
    // mirrored area, which is area 5 for area 1 and area 8 itself for area 8.
    for (const auto &[name, opposite, area, written, expected] : cases) {
        Tactic tactic = withCentre(centre);
        setArea(tactic, 1, area1);
        setArea(tactic, 8, area8);
        const Tactic before = tactic;
        const Partners partners = findPartners(tactic);
        const TacticEdit edit = opposite ? mirrorToOppositeEdit(tactic, partners, area)
                                         : mirrorFormationEdit(tactic, partners, area);
        edit.apply(tactic);
        EXPECT_EQ(tactic.codes(written), expected) << name;
        for (int other = 1; other <= 35; ++other) {
            if (other != written) {
                EXPECT_EQ(tactic.codes(other), before.codes(other)) << name << " " << other;
            }
        }
        edit.revert(tactic);
        EXPECT_EQ(tactic, before) << name;
    }
}

TEST(Mirror, MakeSymmetricCopiesTheKeptSide)
{
    // Players 7 and 9 on the middle column; 10 right of it and 6 left of it, partners.
    const AreaCodes centreWithMiddle { 0x22, 0x52, 0x92, 0xC2, 0x25, 0x85, 0x75, 0xC5, 0x79, 0x65 };
    const struct
    {
        Side kept;
        AreaNumber keptArea;
        AreaNumber copiedArea;
        std::vector<PlayerNumber> keptPlayers;
    } cases[] = {
        { Side::Right, 1, 5, { 1, 2, 5, 10 } },
        { Side::Left, 5, 1, { 3, 4, 6, 8 } },
    };
    // In area 18, players 1, 2, 5 and 10 stand right of the middle column (high digits below 7),
    // and players 3, 4, 6 and 8 stand left of it. These are the kept players listed for each side.
    for (const auto &[kept, keptArea, copiedArea, keptPlayers] : cases) {
        Tactic tactic = withCentre(centreWithMiddle);
        const Tactic before = tactic;
        const Partners partners = findPartners(tactic);
        ASSERT_TRUE(partners.unpaired().empty());
        const TacticEdit edit = makeSymmetricEdit(tactic, partners, kept);
        edit.apply(tactic);

        // The kept side stands; the other side is its reflection, player by player.
        for (int area = 1; area <= 35; ++area) {
            if (onSide(area, kept)) {
                EXPECT_EQ(tactic.codes(area), before.codes(area)) << area;
            }
        }
        const AreaCodes keptCodes = before.codes(keptArea);
        const AreaCodes copied = tactic.codes(copiedArea);
        for (int player = 1; player <= 10; ++player) {
            const int partner = *partners.of[player - 1];
            const int code = keptCodes[partner - 1];
            // Player p in the copied area gets his partner's code from the kept area, with its
            // high digit h turned into 14 − h.
            EXPECT_EQ(copied[player - 1], ((14 - (code >> 4)) << 4) | (code & 15)) << player;
        }
        // In the middle column, the kept side's players and those on the middle column keep
        // their places; the others take their partners' places, mirrored.
        for (const AreaNumber middle : { 3, 18, 33 }) {
            for (const PlayerNumber player : keptPlayers) {
                EXPECT_EQ(tactic.code(player, middle), before.code(player, middle));
                const int code = before.code(player, middle);
                const int partner = *partners.of[player - 1];
                // Each kept player's partner must end on the kept player's code, mirrored.
                EXPECT_EQ(tactic.code(partner, middle), ((14 - (code >> 4)) << 4) | (code & 15));
            }
            for (const PlayerNumber player : { 7, 9 }) {
                EXPECT_EQ(tactic.code(player, middle), before.code(player, middle));
            }
        }
        // Symmetric now: once more changes nothing, and the centre never changes.
        EXPECT_TRUE(makeSymmetricEdit(tactic, partners, kept).empty());
        EXPECT_TRUE(
            makeSymmetricEdit(tactic, partners, kept == Side::Left ? Side::Right : Side::Left)
                .empty());
        EXPECT_EQ(tactic.codes(18), centreWithMiddle);
        // Reverting must undo the writes to every side area and to the middle column areas.
        edit.revert(tactic);
        EXPECT_EQ(tactic, before);
    }
}

TEST(Mirror, MakeSymmetricOfSomeAreasWritesOnlyTheirPairs)
{
    // Area 1 is on the right of the screen, area 5 on the left.
    const struct
    {
        Side kept;
        std::vector<AreaNumber> areas;
        std::vector<AreaNumber> written;
    } cases[] = {
        { Side::Left, { 1 }, { 1 } },
        { Side::Left, { 5 }, { 1 } },
        { Side::Left, { 1, 5 }, { 1 } },
        { Side::Right, { 1 }, { 5 } },
        { Side::Left, { 8 }, { 8 } },
        { Side::Left, { 3, 12, 14 }, { 3, 12 } },
        { Side::Right, { 16, 17 }, { 19, 20 } },
    };
    // whole holds the full symmetric result, and the partial edit must match it on the written
    // areas and leave the rest as before. A named area on the copied side is rewritten from its
    // pair, and a named area on the kept side causes its pair to be rewritten. So with Left kept,
    // {3, 12, 14} writes areas 3 and 12, and {1, 5} writes area 1 only.
    for (const auto &[kept, areas, written] : cases) {
        Tactic tactic = withCentre(centre);
        const Tactic before = tactic;
        const Partners partners = findPartners(tactic);
        Tactic whole = tactic;
        makeSymmetricEdit(tactic, partners, kept).apply(whole);
        const TacticEdit edit = makeSymmetricEdit(tactic, partners, kept, areas);
        edit.apply(tactic);
        for (int area = 1; area <= 35; ++area) {
            const bool isWritten = std::find(written.begin(), written.end(), area) != written.end();
            EXPECT_EQ(tactic.codes(area), (isWritten ? whole : before).codes(area))
                << areas.front() << " " << area;
            if (isWritten) {
                // Because the filler bytes are varied, each written area must actually change, so
                // a case cannot pass by writing nothing.
                EXPECT_NE(tactic.codes(area), before.codes(area)) << area;
            }
        }
        edit.revert(tactic);
        EXPECT_EQ(tactic, before);
    }
}
