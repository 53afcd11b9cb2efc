#include "tools/assets/iconpicture.h"

#include <array>
#include <string_view>

namespace {

// A player running to the right, one character per 2 by 2 block: hair and boots (K), skin (S)
// shaded away from the light (D), the eye (G), shirt (B), shorts and socks (W), and his shadow
// on the grass (H).
constexpr std::array<std::string_view, 16> blocks = {
    ".......KKK......", //
    "......KKKKK.....", //
    "......KKSSS.....", //
    "......KSSGSS....", //
    ".......SSSS.....", //
    ".......DSS......", //
    ".....BBBBBBB....", //
    "....BBBBBBBBB...", //
    "...SBBBBBBBBSS..", //
    "...DBBBBBBB..S..", //
    "....WWWWWWW.....", //
    "....WWWW.WWW....", //
    "...SSD....SSD...", //
    "..WWW......WW...", //
    ".KKK.......KKKH.", //
    "....HHHHHHHHHHHH", //
};

std::uint8_t toneOf(char block)
{
    switch (block) {
    case 'K':
        return 1;
    case 'S':
        return 2;
    case 'D':
        return 3;
    case 'G':
        return 4;
    case 'B':
        return 5;
    case 'W':
        return 6;
    case 'H':
        return 7;
    default:
        return icon::clear;
    }
}

} // namespace

IndexedImage drawIcon()
{
    return drawIcon(32);
}

IndexedImage drawIcon(int size)
{
    const int grid = static_cast<int>(blocks.size());
    const int block = size % grid == 0 ? size / grid : 1;
    const int margin = (size - block * grid) / 2;
    IndexedImage image(size, size,
                       { { 0, 0, 0 },
                         { 0, 0, 0 },
                         { 255, 119, 17 },
                         { 170, 68, 0 },
                         { 153, 153, 153 },
                         { 0, 0, 255 },
                         { 255, 255, 255 },
                         { 0, 51, 0 } },
                       icon::clear);
    for (int row = 0; row < grid; ++row) {
        for (int column = 0; column < grid; ++column) {
            const std::uint8_t tone
                = toneOf(blocks[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    image.set(margin + block * column + dx, margin + block * row + dy, tone);
                }
            }
        }
    }
    return image;
}
