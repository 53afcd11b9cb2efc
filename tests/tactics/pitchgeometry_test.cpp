/*
 * Checks the pixel layout of the pitch picture: the 35 ball areas in a 5 × 7 grid, the 240 cells
 * in a 15 × 16 grid, how a cell code maps to a cell and to a marker origin, and how rows and
 * columns of both grids are numbered. Areas are numbered from area 1 at the bottom right to area
 * 35 at the top left, while grid rows and columns count from the top left.
 */
#include "tactics/pitchgeometry.h"

#include <gtest/gtest.h>

#include <set>

using namespace tactics;

namespace {

// Pairs an area number with the rect expected for it.
struct AreaCase
{
    int area;
    Rect rect;
};

// The full table of ball areas; width 100 and height 90 throughout, area 11 pulled left.
const AreaCase areaTable[] = {
    { 1, { 409, 570, 100, 90 } },  { 2, { 309, 570, 100, 90 } },  { 3, { 209, 570, 100, 90 } },
    { 4, { 109, 570, 100, 90 } },  { 5, { 9, 570, 100, 90 } },    { 6, { 409, 480, 100, 90 } },
    { 7, { 309, 480, 100, 90 } },  { 8, { 209, 480, 100, 90 } },  { 9, { 109, 480, 100, 90 } },
    { 10, { 9, 480, 100, 90 } },   { 11, { 405, 390, 100, 90 } }, { 12, { 309, 390, 100, 90 } },
    { 13, { 209, 390, 100, 90 } }, { 14, { 109, 390, 100, 90 } }, { 15, { 9, 390, 100, 90 } },
    { 16, { 409, 300, 100, 90 } }, { 17, { 309, 300, 100, 90 } }, { 18, { 209, 300, 100, 90 } },
    { 19, { 109, 300, 100, 90 } }, { 20, { 9, 300, 100, 90 } },   { 21, { 409, 210, 100, 90 } },
    { 22, { 309, 210, 100, 90 } }, { 23, { 209, 210, 100, 90 } }, { 24, { 109, 210, 100, 90 } },
    { 25, { 9, 210, 100, 90 } },   { 26, { 409, 120, 100, 90 } }, { 27, { 309, 120, 100, 90 } },
    { 28, { 209, 120, 100, 90 } }, { 29, { 109, 120, 100, 90 } }, { 30, { 9, 120, 100, 90 } },
    { 31, { 409, 30, 100, 90 } },  { 32, { 309, 30, 100, 90 } },  { 33, { 209, 30, 100, 90 } },
    { 34, { 109, 30, 100, 90 } },  { 35, { 9, 30, 100, 90 } },
};

// Returns every area whose AreaRect contains the point, so overlaps show as two areas and gaps as
// none.
std::set<int> areasHolding(Point p)
{
    std::set<int> found;
    for (int area = 1; area <= areaCount; ++area) {
        if (AreaRect(static_cast<AreaNumber>(area)).contains(p)) {
            found.insert(area);
        }
    }
    return found;
}

} // namespace

TEST(AreaRect, MatchesTheTableOfBallAreas)
{
    for (const auto &[area, rect] : areaTable) {
        EXPECT_EQ(AreaRect(static_cast<AreaNumber>(area)), rect) << "area " << area;
    }
}

// Where the areas lie in the grid, edge to edge: area 11 in its column, where its hot zone is not.
TEST(AreaBounds, TileThePitch)
{
    // AreaBounds differs from AreaRect only for area 11, whose bounds start at 409 like the rest
    // of its column, so the 100-wide columns meet edge to edge.
    for (const auto &[area, rect] : areaTable) {
        const Rect expected = area == 11 ? Rect { 409, 390, 100, 90 } : rect;
        EXPECT_EQ(AreaBounds(static_cast<AreaNumber>(area)), expected) << "area " << area;
    }
    EXPECT_EQ(AreaBounds(12).left + 100, AreaBounds(11).left);
}

TEST(AreaRect, PointsInOverlapAndGap)
{
    const struct
    {
        Point point;
        std::set<int> areas;
    } cases[] = {
        { { 260, 344 }, { 18 } }, // centre spot
        { { 406, 400 }, { 11, 12 } }, // strip where area 11 overlaps area 12
        { { 404, 400 }, { 12 } },     { { 506, 400 }, {} }, // right of area 11, in no area
        { { 508, 300 }, { 16 } },     { { 8, 300 }, {} }, // left margin
        { { 9, 30 }, { 35 } },        { { 9, 29 }, {} },
        { { 508, 659 }, { 1 } },      { { 508, 660 }, {} },
    };
    // A rect includes its left and top edges but not left + width or top + height. So area 1
    // covers x 409 to 508 and y 570 to 659, and (9, 29) lies above area 35. Area 11 at x 405 to
    // 504 shares x 405 to 408 with area 12, which covers 309 to 408.
    for (const auto &[point, areas] : cases) {
        EXPECT_EQ(areasHolding(point), areas) << point.x << "," << point.y;
    }
}

TEST(CellRect, FollowsTheRuleAtItsCorners)
{
    const struct
    {
        CellIndex cell;
        Rect rect;
    } cases[] = {
        { 0, { 16, 24, 34, 40 } },     { 1, { 16, 64, 34, 40 } },     { 15, { 16, 624, 34, 40 } },
        { 16, { 48, 24, 34, 40 } },    { 120, { 240, 344, 34, 40 } }, { 224, { 464, 24, 34, 40 } },
        { 239, { 464, 624, 34, 40 } },
    };
    // A cell is 34 × 40 pixels at x 16 + 32 × column and y 24 + 40 × row, where column is cell /
    // 16 and row is cell % 16. For example, cell 120 is column 7, row 8, at (240, 344).
    for (const auto &[cell, rect] : cases) {
        EXPECT_EQ(CellRect(cell), rect) << "cell " << cell;
    }
}

TEST(CellOfCode, CountsFromTheBottomRightAndStopsAt239)
{
    // Code c maps to cell 239 − c, so 0x77 (119) is cell 120. Codes 240 to 255 have neither a cell
    // nor a marker.
    EXPECT_EQ(CellOfCode(0), 239);
    EXPECT_EQ(CellOfCode(0x77), 120);
    EXPECT_EQ(CellOfCode(239), 0);
    for (int code = 240; code <= 255; ++code) {
        EXPECT_FALSE(CellOfCode(static_cast<CellCode>(code)).has_value()) << code;
        EXPECT_FALSE(MarkerOrigin(static_cast<CellCode>(code)).has_value()) << code;
    }
}

TEST(MarkerOrigin, MatchesTheTableOfCodes)
{
    const struct
    {
        CellCode code;
        Point origin;
    } cases[] = {
        { 0x00, { 476, 624 } }, { 0x0F, { 476, 24 } }, { 0x77, { 252, 344 } },
        { 0xE0, { 28, 624 } },  { 0xEF, { 28, 24 } },
    };
    for (const auto &[code, origin] : cases) {
        // Each marker sits 12 pixels right of its cell's left edge, level with its top. Code 0x77
        // is cell 120 at (240, 344), and its marker is at (252, 344).
        EXPECT_EQ(MarkerOrigin(code), origin) << "code " << int(code);
    }
}

TEST(MarkerOrigin, EveryMarkerLiesInsideThePicture)
{
    int minX = pitchWidth, minY = pitchHeight, maxX = 0, maxY = 0;
    for (int code = 0; code < cellCount; ++code) {
        const auto origin = MarkerOrigin(static_cast<CellCode>(code));
        ASSERT_TRUE(origin.has_value());
        // The nibbles read as column from the right and row from the bottom.
        EXPECT_EQ(origin->x, 476 - 32 * (code / 16)) << code;
        EXPECT_EQ(origin->y, 624 - 40 * (code % 16)) << code;
        minX = std::min(minX, origin->x);
        minY = std::min(minY, origin->y);
        // The largest origins, 476 and 624, plus markerSize − 1 give 492 and 640, so a marker is
        // 17 pixels square.
        maxX = std::max(maxX, origin->x + markerSize - 1);
        maxY = std::max(maxY, origin->y + markerSize - 1);
    }
    EXPECT_EQ(minX, 28);
    EXPECT_EQ(minY, 24);
    EXPECT_EQ(maxX, 492);
    EXPECT_EQ(maxY, 640);
}

TEST(MarkerOrigin, CentreColumnIsTheCentreSpotsColumn)
{
    // High nibble 7 centres a marker on x 260, the centre spot's column.
    const auto origin = MarkerOrigin(0x70);
    ASSERT_TRUE(origin.has_value());
    // 0x70's origin x is 476 − 32 × 7 = 252. Adding half of the 17-pixel marker, 8 by integer
    // division, gives 260.
    EXPECT_EQ(origin->x + markerSize / 2, 260);
}

TEST(AreaGrid, RowsAndColumnsCountFromTheTopLeft)
{
    EXPECT_EQ(areaColumns, 5);
    EXPECT_EQ(areaRows, 7);
    const struct
    {
        int area;
        int row;
        int column;
    } cases[] = {
        { 35, 0, 0 }, { 31, 0, 4 }, { 30, 1, 0 }, { 18, 3, 2 }, { 12, 4, 3 },
        { 11, 4, 4 }, { 6, 5, 4 },  { 5, 6, 0 },  { 1, 6, 4 },
    };
    // The cases follow row = 6 − (area − 1) / 5 and column = 4 − (area − 1) % 5, so area 18 is row
    // 3, column 2, and areaAt maps the pair back to the area.
    for (const auto &[area, row, column] : cases) {
        EXPECT_EQ(areaRow(static_cast<AreaNumber>(area)), row) << area;
        EXPECT_EQ(areaColumn(static_cast<AreaNumber>(area)), column) << area;
        EXPECT_EQ(areaAt(row, column), area) << row << "," << column;
    }
}

TEST(CellGrid, CellsRunDownEachColumnFromTheLeft)
{
    EXPECT_EQ(cellColumns, 15);
    EXPECT_EQ(cellRows, 16);
    const struct
    {
        CellIndex cell;
        int column;
        int row;
    } cases[] = {
        { 0, 0, 0 },   { 1, 0, 1 },    { 15, 0, 15 },   { 16, 1, 0 },
        { 120, 7, 8 }, { 224, 14, 0 }, { 239, 14, 15 },
    };
    // The cases follow column = cell / 16 and row = cell % 16, so cell 120 is column 7, row 8, and
    // numbering runs down each column before moving right.
    for (const auto &[cell, column, row] : cases) {
        EXPECT_EQ(cellColumn(cell), column) << cell;
        EXPECT_EQ(cellRow(cell), row) << cell;
    }
}
