#pragma once

#include "tactics/types.h"

#include <optional>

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

/// The hot zone of a ball area (1 to 35), in client pixels.
Rect AreaRect(AreaNumber area);

/// The rectangle of a position cell (0 to 239).
Rect CellRect(CellIndex cell);

/// The cell that a code names; codes 240 to 255 name none.
std::optional<CellIndex> CellOfCode(CellCode code);

/// The top-left corner of the marker of a player standing on the cell that `code` names.
std::optional<Point> MarkerOrigin(CellCode code);

} // namespace tactics
