/*
 * Builds an icon file in memory: a 6-byte header, two 16-byte directory entries, then the same
 * picture twice as bottom-up bitmaps at 8 and 24 bits per pixel, each followed by a 1-bit mask.
 * ByteWriter appends little-endian integers. rowBytes, bitmapBytes and entryBytes compute the
 * sizes that the directory states before writeBitmap emits the bytes, so the two must stay in
 * step.
 */
#include "tools/assets/icowriter.h"

namespace {

class ByteWriter
{
public:
    void u8(int value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void u16(int value)
    {
        u8(value & 0xff);
        u8((value >> 8) & 0xff);
    }
    void u32(std::uint32_t value)
    {
        u16(static_cast<int>(value & 0xffff));
        u16(static_cast<int>(value >> 16));
    }

    std::vector<std::uint8_t> bytes;
};

std::uint32_t rowBytes(int width, int bitsPerPixel)
{
    // Each row is padded to a multiple of 4 bytes: width 32 at 24 bits gives (768 + 31) / 32 * 4 =
    // 96, and width 22 at 1 bit gives 4.
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

std::uint32_t bitmapBytes(const IndexedImage &image, int bitsPerPixel)
{
    const std::uint32_t height = static_cast<std::uint32_t>(image.height());
    // Colour rows plus the same number of 1-bit mask rows.
    return rowBytes(image.width(), bitsPerPixel) * height + rowBytes(image.width(), 1) * height;
}

std::uint32_t entryBytes(const IndexedImage &image, int bitsPerPixel)
{
    // Only the 8-bit image carries a colour table, 256 four-byte entries.
    const std::uint32_t paletteBytes = bitsPerPixel == 8 ? 256 * 4 : 0;
    return 40 + paletteBytes + bitmapBytes(image, bitsPerPixel);
}

void writeBitmap(ByteWriter &out, const IndexedImage &image, int bitsPerPixel,
                 std::uint8_t transparent)
{
    // The header states twice the height: colour rows and mask rows.
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(image.width()));
    out.u32(static_cast<std::uint32_t>(2 * image.height()));
    out.u16(1);
    out.u16(bitsPerPixel);
    out.u32(0);
    // The zeros before and after are compression, resolution and colour counts.
    out.u32(bitmapBytes(image, bitsPerPixel));
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    if (bitsPerPixel == 8) {
        for (std::size_t i = 0; i < 256; ++i) {
            // Slots past the image's palette are written as black.
            const Rgb rgb = i < image.palette().size() ? image.palette()[i] : Rgb {};
            out.u8(rgb.b);
            out.u8(rgb.g);
            out.u8(rgb.r);
            out.u8(0);
        }
    }
    // Rows run bottom-up; masked pixels hold black so that they vanish on any background.
    for (int y = image.height() - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t index = image.at(x, y);
            if (bitsPerPixel == 8) {
                out.u8(index == transparent ? 0 : index);
                written += 1;
            } else {
                const Rgb rgb = index == transparent ? Rgb {} : image.palette()[index];
                out.u8(rgb.b);
                out.u8(rgb.g);
                out.u8(rgb.r);
                written += 3;
            }
        }
        for (; written < rowBytes(image.width(), bitsPerPixel); ++written) {
            out.u8(0);
        }
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < image.width(); x += 8) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // A set bit hides the pixel, leftmost pixel in the top bit; bits past the width
                // are set so that padding stays hidden.
                const bool masked = x + bit >= image.width() || image.at(x + bit, y) == transparent;
                bits |= masked ? 0x80 >> bit : 0;
            }
            out.u8(bits);
            ++written;
        }
        for (; written < rowBytes(image.width(), 1); ++written) {
            out.u8(0);
        }
    }
}

} // namespace

std::vector<std::uint8_t> icoBytes(const IndexedImage &image, std::uint8_t transparent)
{
    const int depths[] = { 8, 24 };
    ByteWriter out;
    // Reserved word, type 1 for an icon, then the image count.
    out.u16(0);
    out.u16(1);
    out.u16(2);
    // The first image starts right after the header and both entries, at byte 38.
    std::uint32_t offset = 6 + 2 * 16;
    for (const int depth : depths) {
        // A width or height of 256 wraps to 0, which icon readers take as 256.
        out.u8(image.width());
        out.u8(image.height());
        out.u8(0); // 256 colours or more
        out.u8(0);
        out.u16(1);
        out.u16(depth);
        out.u32(entryBytes(image, depth));
        out.u32(offset);
        // For a 32 by 32 picture the 8-bit entry is 40 + 1024 + 1024 + 128 = 2216 bytes, so the
        // 24-bit image starts at 38 + 2216 = 2254.
        offset += entryBytes(image, depth);
    }
    for (const int depth : depths) {
        writeBitmap(out, image, depth, transparent);
    }
    return out.bytes;
}
