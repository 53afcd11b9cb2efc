/*
 * Checks that placeOfCode reads a code's high hex digit and low hex digit as the place's first two
 * values, with flank and pitch half following from them, and that 0xF0 and 0xFF have no place at
 * all.
 */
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
        { 0x00, { 0, 0, Flank::Right, PitchHalf::Own } }, // by the bottom-right corner
        { 0x77, { 7, 7, Flank::Centre, PitchHalf::Own } }, // just below the centre spot
        { 0x78, { 7, 8, Flank::Centre, PitchHalf::Other } },
        { 0xEF, { 14, 15, Flank::Left, PitchHalf::Other } },
        { 0x6B, { 6, 11, Flank::Centre, PitchHalf::Other } },
        { 0xA0, { 10, 0, Flank::Left, PitchHalf::Own } },
        { 0x90, { 9, 0, Flank::Centre, PitchHalf::Own } },
        { 0x50, { 5, 0, Flank::Centre, PitchHalf::Own } },
        { 0x40, { 4, 0, Flank::Right, PitchHalf::Own } },
    };
    for (const auto &[code, place] : cases) {
        // Printed through int so a failing case shows its code as a number.
        EXPECT_EQ(placeOfCode(code), place) << int(code);
    }
    EXPECT_FALSE(placeOfCode(0xF0));
    EXPECT_FALSE(placeOfCode(0xFF));
}
