#pragma once

#include "tactics/types.h"

#include <optional>
#include <vector>

namespace tactics {

struct Point
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

/// Covers x from left to left + width - 1 and y from top to top + height - 1.
struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool contains(Point p) const
    {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }

    friend bool operator==(const Rect &, const Rect &) = default;
};

inline constexpr int pitchWidth = 520;
inline constexpr int pitchHeight = 682;
inline constexpr int markerSize = 17;

/// The ball areas lie in five columns and seven rows; each is this size.
inline constexpr int areaColumns = 5;
inline constexpr int areaRows = areaCount / areaColumns;
inline constexpr int areaWidth = 100;
inline constexpr int areaHeight = 90;

/// The position cells lie in fifteen columns and sixteen rows.
inline constexpr int cellRows = 16;
inline constexpr int cellColumns = cellCount / cellRows;

/// The ball area in `row` (0 at the top) and `column` (0 at the left).
AreaNumber areaAt(int row, int column);
/// A ball area's row, 0 at the top.
int areaRow(AreaNumber area);
/// A ball area's column, 0 at the left.
int areaColumn(AreaNumber area);

/// The 35 areas, 1 first.
std::vector<AreaNumber> allAreas();
/// The areas of one row of the grid (0 at the top), from the left; none for another number.
std::vector<AreaNumber> areasInRow(int row);
/// The areas of one column of the grid (0 at the left), from our goal at the bottom up the
/// pitch, as the ball goes in attack; none for another number.
std::vector<AreaNumber> areasInColumn(int column);

/// A position cell's column, 0 at the left.
int cellColumn(CellIndex cell);
/// A position cell's row, 0 at the top.
int cellRow(CellIndex cell);

/// The hot zone of a ball area (1 to 35), in client pixels.
Rect AreaRect(AreaNumber area);

/// Where a ball area lies on the pitch: its place in the grid of five columns and seven rows.
/// Only area 11's hot zone lies elsewhere.
Rect AreaBounds(AreaNumber area);

/// The rectangle of a position cell (0 to 239).
Rect CellRect(CellIndex cell);

/// The cell that a code names; codes 240 to 255 name none.
std::optional<CellIndex> CellOfCode(CellCode code);

/// The top-left corner of the marker of a player standing on the cell that `code` names.
std::optional<Point> MarkerOrigin(CellCode code);

} // namespace tactics
