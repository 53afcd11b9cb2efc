/*
 * Encodes an IndexedImage as a GIF in memory with giflib. gifBytes opens an encoder whose output
 * callback appends to a byte vector, then encode writes the screen and image descriptors and every
 * row. The file is closed whether or not encoding succeeded, and any failure gives an empty
 * vector.
 */
#include "tools/assets/gifwriter.h"

#include <gif_lib.h>

#include <memory>

namespace {

int append(GifFileType *gif, const GifByteType *data, int length)
{
    // UserData is the vector that gifBytes passed to EGifOpen.
    auto *bytes = static_cast<std::vector<std::uint8_t> *>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

bool encode(GifFileType *gif, const IndexedImage &image)
{
    // Without extension blocks giflib would stamp the file 87a.
    EGifSetGifVersion(gif, true);
    // The unique_ptr frees the colour map on every return.
    const std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> colours(
        GifMakeMapObject(256, nullptr), &GifFreeMapObject);
    if (!colours) {
        return false;
    }
    const auto &palette = image.palette();
    for (std::size_t i = 0; i < 256; ++i) {
        // Entries past the palette's size are filled with Rgb {}, which makes the colour table
        // always 256 entries.
        const Rgb rgb = i < palette.size() ? palette[i] : Rgb {};
        colours->Colors[i] = { rgb.r, rgb.g, rgb.b };
    }
    if (EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, colours.get()) != GIF_OK
        || EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) != GIF_OK) {
        return false;
    }
    std::vector<GifPixelType> row(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            row[static_cast<std::size_t>(x)] = image.at(x, y);
        }
        if (EGifPutLine(gif, row.data(), image.width()) != GIF_OK) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> gifBytes(const IndexedImage &image)
{
    std::vector<std::uint8_t> bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, &append, &error);
    if (!gif) {
        return {};
    }
    const bool encoded = encode(gif, image);
    // The file is closed even after a failed encode, so giflib's handle is released; a failure in
    // either step gives empty.
    if (EGifCloseFile(gif, &error) != GIF_OK || !encoded) {
        return {};
    }
    return bytes;
}
