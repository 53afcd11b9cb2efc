#pragma once

#include <vector>

namespace raster {

struct Pixel
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Pixel &, const Pixel &) = default;
    friend auto operator<=>(const Pixel &, const Pixel &) = default;
};

/// The pixels of a straight line from a to b, both ends included.
std::vector<Pixel> line(Pixel a, Pixel b);

/// A one-pixel outline of the ellipse with centre (cx, cy) and half-axes rx and ry: one pixel
/// per column where the curve runs flat and one per row where it runs steep.
std::vector<Pixel> ellipse(double cx, double cy, double rx, double ry);

/// Whether p lies inside or on the edge of the convex polygon given by its corners in order.
bool insideConvex(const std::vector<Pixel> &corners, Pixel p);

} // namespace raster
