#include "tools/assets/iconpicture.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

using Blocks = std::array<std::string_view, 16>;

// A picture in 16 by 16 blocks, one character a block; the legend gives each character's
// palette index by its place, the clear ground first.
struct BlockPicture
{
    const Blocks &blocks;
    std::string_view legend;
    std::vector<Rgb> palette;
};

// A player running to the right: hair and boots (K), skin (S) shaded away from the light (D),
// the eye (G), shirt (B), shorts and socks (W), and his shadow on the grass (H).
constexpr Blocks footballer = {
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

// A pencil laid over a tactics board: the pitch's grass (G) with its outline and halfway line
// (L) and red players (R); the pencil's eraser (P), metal band (M), yellow body (Y) with darker
// edges (O), bare wood (T) and lead (K).
constexpr Blocks pencilOnBoard = {
    "GGGGGGGGGGGGG.PP", //
    "GLLLLLLLLLLLGPPP", //
    "GLGGGGGGGGGLMMPP", //
    "GLGRGGGGGRGOYMM.", //
    "GLGGGGRGGGOYYO..", //
    "GLGGGGGGGOYYO...", //
    "GLGGGGGGOYYOG...", //
    "GLGGGGGOYYOLG...", //
    "GLLLLLOYYOLLG...", //
    "GLGGGGTTOGGLG...", //
    "GLGGGKTGGGGLG...", //
    "GLGRGGGGGRGLG...", //
    "GLGGGGRGGGGLG...", //
    "GLGGGGGGGGGLG...", //
    "GLLLLLLLLLLLG...", //
    "GGGGGGGGGGGGG...", //
};

// A page with its corner turned down (E its edge, W the paper) that holds a pitch: grass (G)
// parted by the halfway line, and red players (R).
constexpr Blocks pageWithPitch = {
    "..EEEEEEEEE.....", //
    "..EWWWWWWWEE....", //
    "..EWWWWWWWEWE...", //
    "..EWWWWWWWEWWE..", //
    "..EWWWWWWWEEEE..", //
    "..EWGGGGGGGGWE..", //
    "..EWGGGRGGGGWE..", //
    "..EWGGGGGGRGWE..", //
    "..EWGRGGGGGGWE..", //
    "..EWWWWWWWWWWE..", //
    "..EWGGGGGGGGWE..", //
    "..EWGRGRGRGRWE..", //
    "..EWGGGGGGGGWE..", //
    "..EWRGRGGRGRWE..", //
    "..EWGGGGGGGGWE..", //
    "..EEEEEEEEEEEE..", //
};

constexpr Rgb grass = { 0, 136, 0 };
constexpr Rgb white = { 255, 255, 255 };
constexpr Rgb red = { 221, 0, 0 };

IndexedImage drawBlocks(const BlockPicture &picture, int size)
{
    const int grid = static_cast<int>(picture.blocks.size());
    const int block = size % grid == 0 ? size / grid : 1;
    const int margin = (size - block * grid) / 2;
    IndexedImage image(size, size, picture.palette, icon::clear);
    for (int row = 0; row < grid; ++row) {
        const std::string_view line = picture.blocks[static_cast<std::size_t>(row)];
        for (int column = 0; column < grid; ++column) {
            const std::size_t found = picture.legend.find(line[static_cast<std::size_t>(column)]);
            const auto tone
                = static_cast<std::uint8_t>(found == std::string_view::npos ? icon::clear : found);
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    image.set(margin + block * column + dx, margin + block * row + dy, tone);
                }
            }
        }
    }
    return image;
}

} // namespace

IndexedImage drawIcon()
{
    return drawIcon(32);
}

IndexedImage drawIcon(int size)
{
    return drawBlocks({ footballer,
                        ".KSDGBWH",
                        { { 0, 0, 0 },
                          { 0, 0, 0 },
                          { 255, 119, 17 },
                          { 170, 68, 0 },
                          { 153, 153, 153 },
                          { 0, 0, 255 },
                          { 255, 255, 255 },
                          { 0, 51, 0 } } },
                      size);
}

IndexedImage drawEditorIcon(int size)
{
    return drawBlocks({ pencilOnBoard,
                        ".GLRPMYOTK",
                        { { 0, 0, 0 },
                          grass,
                          white,
                          red,
                          { 255, 119, 153 },
                          { 153, 153, 153 },
                          { 255, 204, 0 },
                          { 170, 102, 0 },
                          { 255, 204, 153 },
                          { 0, 0, 0 } } },
                      size);
}

IndexedImage drawTacticsFileIcon(int size)
{
    return drawBlocks(
        { pageWithPitch, ".EWGR", { { 0, 0, 0 }, { 102, 102, 102 }, white, grass, red } }, size);
}
