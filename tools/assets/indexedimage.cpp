/*
 * Stores palette indexes row by row, a pixel at y * width + x, with the whole grid filled with
 * `fill` up front. Reads assert that the point lies inside; writes outside are skipped.
 */
#include "tools/assets/indexedimage.h"

#include <cassert>

IndexedImage::IndexedImage(int width, int height, std::vector<Rgb> palette, std::uint8_t fill)
    : w(width)
    , h(height)
    , colours(std::move(palette))
    , data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
}

std::uint8_t IndexedImage::at(int x, int y) const
{
    // Out-of-range reads are caught only in builds that keep asserts.
    assert(contains(x, y));
    return data[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)
                + static_cast<std::size_t>(x)];
}

void IndexedImage::set(int x, int y, std::uint8_t index)
{
    if (contains(x, y)) {
        data[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)
             + static_cast<std::size_t>(x)]
            = index;
    }
}
