/*
 * Pixel geometry on integer coordinates, with no state shared between the functions. A line is
 * stepped out with an integer error term; an ellipse outline comes from a sweep over columns and a
 * sweep over rows that are then merged, sorted and freed of duplicates; the convexity test
 * compares the signs of cross products along the polygon's edges.
 */
#include "tools/assets/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace raster {

std::vector<Pixel> line(Pixel a, Pixel b)
{
    std::vector<Pixel> pixels;
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    // dy is kept negative, so the error starts as the balance of both axes: from (0,0) to (3,1),
    // dx is 3, dy is -1 and error is 2, which yields the pixels (0,0), (1,0), (2,1) and (3,1).
    int error = dx + dy;
    for (Pixel p = a;;) {
        pixels.push_back(p);
        if (p == b) {
            break;
        }
        // Doubling the error avoids half steps; both tests may pass in one round, making a
        // diagonal step.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
    return pixels;
}

std::vector<Pixel> ellipse(double cx, double cy, double rx, double ry)
{
    std::vector<Pixel> pixels;
    for (int x = static_cast<int>(std::ceil(cx - rx)); x <= static_cast<int>(std::floor(cx + rx));
         ++x) {
        const double dx = x - cx;
        // The max() keeps rounding at the outermost columns from taking the square root of a tiny
        // negative number.
        const double dy = ry * std::sqrt(std::max(0.0, 1.0 - (dx / rx) * (dx / rx)));
        // Keeps a column's pair only where the curve's slope is at most 1 in size (ry²|dx| ≤
        // rx²·dy), so the column sweep draws only the flat parts.
        if (ry * ry * std::abs(dx) <= rx * rx * dy) {
            pixels.push_back({ x, static_cast<int>(std::lround(cy - dy)) });
            pixels.push_back({ x, static_cast<int>(std::lround(cy + dy)) });
        }
    }
    for (int y = static_cast<int>(std::ceil(cy - ry)); y <= static_cast<int>(std::floor(cy + ry));
         ++y) {
        const double dy = y - cy;
        const double dx = rx * std::sqrt(std::max(0.0, 1.0 - (dy / ry) * (dy / ry)));
        // The same slope test with the axes swapped, so the row sweep draws only the steep parts.
        if (rx * rx * std::abs(dy) <= ry * ry * dx) {
            pixels.push_back({ static_cast<int>(std::lround(cx - dx)), y });
            pixels.push_back({ static_cast<int>(std::lround(cx + dx)), y });
        }
    }
    // Both sweeps can produce the same pixel near the 45-degree points, and a pair collapses to
    // one pixel where the offset rounds to zero; sorting and unique() leave each pixel once.
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

bool insideConvex(const std::vector<Pixel> &corners, Pixel p)
{
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Pixel a = corners[i];
        const Pixel b = corners[(i + 1) % corners.size()];
        // The products are computed in long to give the coordinate differences room before they
        // are multiplied.
        const long cross = static_cast<long>(b.x - a.x) * (p.y - a.y)
            - static_cast<long>(b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
    }
    // A point is inside when no two edges disagree in sign, whichever way the corners wind; a zero
    // cross product (on an edge's line) counts for neither side, and with no corners the answer is
    // true.
    return !(anyPositive && anyNegative);
}

} // namespace raster
