/*
 * Checks the lookups that turn a screen point into a pitch area or cell code, and that step from
 * an area or cell to its neighbour on the screen. Each table pairs an input with the result
 * expected. A missing result is read as 0 for areas and as -1 for cells, so one EXPECT_EQ covers
 * both the found and the missing rows. The streamed point or step names the row that failed.
 */
#include "tactics/pitchlookup.h"

#include <gtest/gtest.h>

using namespace tactics;

TEST(PitchLookup, AreaUnderAPoint)
{
    const std::pair<Point, int> cases[] = {
        { { 260, 344 }, 18 }, { { 9, 30 }, 35 },    { { 508, 659 }, 1 },  { { 450, 600 }, 1 },
        { { 406, 400 }, 12 }, { { 404, 400 }, 12 }, { { 409, 400 }, 11 }, { { 504, 479 }, 11 },
        { { 506, 400 }, 0 },  { { 8, 300 }, 0 },    { { 260, 29 }, 0 },   { { 260, 660 }, 0 },
    };
    for (const auto &[point, area] : cases) {
        // Area numbers start at 1, so value_or(0) lets 0 stand for a point off the pitch, as in
        // the last four rows.
        EXPECT_EQ(areaUnder(point).value_or(0), area) << point.x << "," << point.y;
    }
}

TEST(PitchLookup, CellUnderAPoint)
{
    const std::pair<Point, int> cases[] = {
        { { 260, 350 }, 0x77 }, // the centre spot's column, just below the halfway line
        { { 260, 340 }, 0x78 }, { { 16, 24 }, 0xEF },
        { { 497, 663 }, 0x00 }, { { 48, 100 }, 0xDE }, // where columns 0 and 1 overlap: column 1
        { { 47, 100 }, 0xEE },  { { 4, 24 }, 0xEF },
        { { 515, 664 }, 0x00 }, // touchline corners: the nearest cell
        { { 3, 300 }, -1 },     { { 516, 300 }, -1 },
        { { 260, 23 }, -1 },    { { 260, 665 }, -1 },
    };
    // 0x00 is a real cell here (the bottom-right corner maps to it), so a missing cell is shown as
    // -1 rather than by value_or(0).
    for (const auto &[point, code] : cases) {
        const auto found = codeUnder(point);
        EXPECT_EQ(found ? int(*found) : -1, code) << point.x << "," << point.y;
    }
}

TEST(PitchLookup, NeighboursOnTheScreen)
{
    const struct
    {
        int from;
        int dx;
        int dy;
        int area;
    } areas[] = {
        { 18, -1, 0, 19 }, { 18, 1, 0, 17 }, { 18, 0, -1, 23 }, { 18, 0, 1, 13 },
        { 35, -1, 0, 0 },  { 35, 0, -1, 0 }, { 1, 1, 0, 0 },    { 1, 0, 1, 0 },
        { 11, 1, 0, 0 },   { 11, 0, 1, 6 },  { 15, -1, 0, 0 },  { 16, 1, 0, 0 },
    };
    // Area 1 is at the bottom right and each row holds five areas. Moving left therefore adds one
    // and moving up adds five, so 18 goes to 19 and 23. A step off the grid, such as 35 leftward,
    // gives nothing.
    for (const auto &[from, dx, dy, area] : areas) {
        EXPECT_EQ(neighbourArea(from, dx, dy).value_or(0), area) << from << " " << dx << dy;
    }
    const struct
    {
        int from;
        int dx;
        int dy;
        int code;
    } cells[] = {
        { 0x77, 1, 0, 0x67 }, { 0x77, -1, 0, 0x87 }, { 0x77, 0, -1, 0x78 }, { 0x77, 0, 1, 0x76 },
        { 0x00, 1, 0, -1 },   { 0x00, 0, 1, -1 },    { 0xEF, -1, 0, -1 },   { 0xEF, 0, -1, -1 },
        { 0x0F, 0, -1, -1 },  { 0xE0, 0, 1, -1 },    { 0xF0, 0, 1, -1 },    { 0xFF, 1, 0, -1 },
    };
    // Every row past the first four starts from an edge or corner cell and steps outward, so each
    // of them expects no neighbour.
    for (const auto &[from, dx, dy, code] : cells) {
        const auto found = neighbourCode(from, dx, dy);
        EXPECT_EQ(found ? int(*found) : -1, code) << from << " " << dx << dy;
    }
}
