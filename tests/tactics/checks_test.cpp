/*
 * Checks, on tables of ten area codes, which players playersSharingCells groups by a shared cell
 * and which playersWithoutPlace lists. Players are numbered from 1, so codes at indexes 3 and 9
 * make the pair { 4, 10 }; groups come in order of their first player, and codes 0xF0 and 0xFF
 * group no one even when repeated.
 */
#include "tactics/checks.h"

#include <gtest/gtest.h>

using namespace tactics;

TEST(Checks, SharedCellsAndPlayersWithoutPlace)
{
    using Groups = std::vector<std::vector<PlayerNumber>>;
    using Players = std::vector<PlayerNumber>;
    const struct
    {
        const char *name;
        AreaCodes codes;
        Groups sharing;
        Players withoutPlace;
    } cases[] = {
        { "all apart", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, {}, {} },
        { "a pair", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 3 }, { { 4, 10 } }, {} },
        { "a three and a pair",
          { 0x77, 1, 0x77, 3, 4, 1, 6, 0x77, 8, 9 },
          { { 1, 3, 8 }, { 2, 6 } },
          {} },
        { "no place is no cell to share",
          { 0, 1, 0xF0, 3, 4, 5, 0xFF, 7, 0xFF, 0xF0 },
          {},
          { 3, 7, 9, 10 } },
        { "everyone on one cell",
          { 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF },
          { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
          {} },
    };
    // Each case's name is printed with a failure so the row can be found.
    for (const auto &[name, codes, sharing, withoutPlace] : cases) {
        EXPECT_EQ(playersSharingCells(codes), sharing) << name;
        EXPECT_EQ(playersWithoutPlace(codes), withoutPlace) << name;
    }
}
