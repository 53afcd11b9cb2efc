#include "tactics/cellplace.h"

#include <gtest/gtest.h>

using namespace tactics;

TEST(CellPlace, CodesReadAsPlaces)
{
    const struct
    {
        CellCode code;
        CellPlace place;
    } cases[] = {
        { 0x00, { 15, 16, Flank::Right, PitchHalf::Own } }, // by the bottom-right corner
        { 0x77, { 8, 9, Flank::Centre, PitchHalf::Own } }, // just below the centre spot
        { 0x78, { 8, 8, Flank::Centre, PitchHalf::Other } },
        { 0xEF, { 1, 1, Flank::Left, PitchHalf::Other } },
        { 0xA0, { 5, 16, Flank::Left, PitchHalf::Own } },
        { 0x90, { 6, 16, Flank::Centre, PitchHalf::Own } },
        { 0x50, { 10, 16, Flank::Centre, PitchHalf::Own } },
        { 0x40, { 11, 16, Flank::Right, PitchHalf::Own } },
    };
    for (const auto &[code, place] : cases) {
        EXPECT_EQ(placeOfCode(code), place) << int(code);
    }
    EXPECT_FALSE(placeOfCode(0xF0));
    EXPECT_FALSE(placeOfCode(0xFF));
}
