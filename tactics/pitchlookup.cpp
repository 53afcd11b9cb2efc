/*
 * Converts between cell indices, cell codes, screen points and neighbours on the grids; a cell
 * index counts down each column from the left, and a code counts the same cells from the other
 * end.
 */
#include "tactics/pitchlookup.h"

#include <algorithm>

namespace tactics {

namespace {

// Touchlines and goal lines on the pitch picture.
constexpr Rect fieldOfPlay { 4, 24, 512, 641 };

int floorDiv(int value, int divisor)
{
    // Rounds down, where / rounds towards zero: floorDiv(-1, 32) is -1, not 0.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

CellIndex cellAt(int column, int row)
{
    return cellRows * column + row;
}

CellCode codeOfCell(CellIndex cell)
{
    return static_cast<CellCode>(cellCount - 1 - cell);
}

std::optional<AreaNumber> areaUnder(Point point)
{
    for (int area = areaCount; area >= 1; --area) {
        if (AreaRect(static_cast<AreaNumber>(area)).contains(point)) {
            return static_cast<AreaNumber>(area);
        }
    }
    return std::nullopt;
}

std::optional<CellCode> codeUnder(Point point)
{
    if (!fieldOfPlay.contains(point)) {
        return std::nullopt;
    }
    const Rect first = CellRect(cellAt(0, 0));
    const int columnStep = CellRect(cellAt(1, 0)).left - first.left;
    // Neighbouring cells overlap by two pixels; the overlap goes to the cell on the right.
    const int column = std::clamp(floorDiv(point.x - first.left, columnStep), 0, cellColumns - 1);
    // A point at x = 49, y = 70 lies 33 and 46 pixels from the first cell, which gives column 1
    // and row 1, cell 17, code 222.
    const int row = std::clamp(floorDiv(point.y - first.top, first.height), 0, cellRows - 1);
    return codeOfCell(cellAt(column, row));
}

std::optional<AreaNumber> neighbourArea(AreaNumber area, int dx, int dy)
{
    const int row = areaRow(area) + dy;
    const int column = areaColumn(area) + dx;
    if (row < 0 || row >= areaRows || column < 0 || column >= areaColumns) {
        return std::nullopt;
    }
    return areaAt(row, column);
}

std::optional<CellCode> neighbourCode(CellCode code, int dx, int dy)
{
    const auto cell = CellOfCode(code);
    if (!cell) {
        return std::nullopt;
    }
    const int column = cellColumn(*cell) + dx;
    const int row = cellRow(*cell) + dy;
    // The column and row are checked separately because cellAt(c, 16) is cellAt(c + 1, 0); without
    // that check, a step off the bottom would land at the top of the next column.
    if (row < 0 || row >= cellRows || column < 0 || column >= cellColumns) {
        return std::nullopt;
    }
    return codeOfCell(cellAt(column, row));
}

} // namespace tactics
