/*
 * Converts an indexed image to a 32-bit ARGB QImage by looking each pixel's index up in the
 * image's palette, then encodes that image as PNG into an in-memory buffer and copies the encoded
 * bytes into the returned vector.
 */
#include "tools/assets/pngwriter.h"

#include <QBuffer>
#include <QImage>

std::vector<std::uint8_t> pngBytes(const IndexedImage &image, std::uint8_t transparent)
{
    QImage argb(image.width(), image.height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t index = image.at(x, y);
            const Rgb rgb = image.palette()[index];
            // The transparent index becomes fully clear black, whatever colour the palette gives
            // it; every other index is fully opaque.
            argb.setPixel(x, y,
                          index == transparent ? qRgba(0, 0, 0, 0) : qRgb(rgb.r, rgb.g, rgb.b));
        }
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // A buffer that cannot be opened and a PNG encoder that fails both give an empty vector, the
    // failure value the header promises.
    if (!buffer.open(QIODevice::WriteOnly) || !argb.save(&buffer, "PNG")) {
        return {};
    }
    return { encoded.cbegin(), encoded.cend() };
}
