#include "tactics/pitchgeometry.h"

namespace tactics {

namespace {
constexpr int areaColumns = 5;
constexpr int cellRows = 16;
} // namespace

Rect AreaRect(AreaNumber area)
{
    const int k = areaCount - area;
    const int row = k / areaColumns;
    const int column = k % areaColumns;
    // Area 11's zone sits 4 pixels left of its column, overlapping area 12 and leaving a
    // strip at the right edge of its row uncovered; the window's layout depends on it.
    const int left = area == 11 ? 405 : 9 + 100 * column;
    return { left, 30 + 90 * row, 100, 90 };
}

Rect CellRect(CellIndex cell)
{
    const int column = cell / cellRows;
    const int row = cell % cellRows;
    return { 16 + 32 * column, 24 + 40 * row, 34, 40 };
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
