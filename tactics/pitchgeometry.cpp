#include "tactics/pitchgeometry.h"

namespace tactics {

// Areas are numbered from the bottom-right corner, right to left along each row.
AreaNumber areaAt(int row, int column)
{
    return static_cast<AreaNumber>(areaCount - areaColumns * row - column);
}

int areaRow(AreaNumber area)
{
    return (areaCount - area) / areaColumns;
}

int areaColumn(AreaNumber area)
{
    return (areaCount - area) % areaColumns;
}

std::vector<AreaNumber> allAreas()
{
    std::vector<AreaNumber> areas;
    for (int area = 1; area <= areaCount; ++area) {
        areas.push_back(static_cast<AreaNumber>(area));
    }
    return areas;
}

std::vector<AreaNumber> areasInRow(int row)
{
    std::vector<AreaNumber> areas;
    for (int column = 0; row >= 0 && row < areaRows && column < areaColumns; ++column) {
        areas.push_back(areaAt(row, column));
    }
    return areas;
}

std::vector<AreaNumber> areasInColumn(int column)
{
    std::vector<AreaNumber> areas;
    for (int row = areaRows - 1; column >= 0 && column < areaColumns && row >= 0; --row) {
        areas.push_back(areaAt(row, column));
    }
    return areas;
}

// Cells are numbered down each column, the columns from the left.
int cellColumn(CellIndex cell)
{
    return cell / cellRows;
}

int cellRow(CellIndex cell)
{
    return cell % cellRows;
}

Rect AreaRect(AreaNumber area)
{
    // Area 11's zone sits 4 pixels left of its column, overlapping area 12 and leaving a
    // strip at the right edge of its row uncovered; the window's layout depends on it.
    const int left = area == 11 ? 405 : 9 + areaWidth * areaColumn(area);
    return { left, 30 + areaHeight * areaRow(area), areaWidth, areaHeight };
}

Rect AreaBounds(AreaNumber area)
{
    return { 9 + areaWidth * areaColumn(area), 30 + areaHeight * areaRow(area), areaWidth,
             areaHeight };
}

Rect CellRect(CellIndex cell)
{
    return { 16 + 32 * cellColumn(cell), 24 + 40 * cellRow(cell), 34, 40 };
}

std::optional<CellIndex> CellOfCode(CellCode code)
{
    if (code >= cellCount) {
        return std::nullopt;
    }
    return cellCount - 1 - code;
}

std::optional<Point> MarkerOrigin(CellCode code)
{
    const auto cell = CellOfCode(code);
    if (!cell) {
        return std::nullopt;
    }
    const Rect rect = CellRect(*cell);
    return Point { rect.left + 12, rect.top };
}

} // namespace tactics
