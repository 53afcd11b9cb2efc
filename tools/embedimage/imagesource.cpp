#include "tools/embedimage/imagesource.h"

#include <QHash>

#include <iterator>

namespace {

constexpr int valuesPerLine = 24;

// The file's opening: where it comes from, and the headers it needs.
QByteArray preamble(const EmbeddedFunction &function)
{
    return "// Written by embedimage at build time; not to be edited.\n\n#include \""
        + function.header
        + "\"\n\n#include <QImage>\n#include <QList>\n\n#include <iterator>\n\nnamespace {\n\n";
}

template<typename Values>
QByteArray arrayBody(const Values &values, int base)
{
    QByteArray text;
    for (qsizetype i = 0; i < values.size(); ++i) {
        text += i % valuesPerLine == 0 ? "\n   " : "";
        text += ' ';
        if (base == 16) {
            text += "0x";
        }
        text += QByteArray::number(values[i], base);
        text += base == 16 ? "u," : ",";
    }
    return text + "\n};\n\n";
}

QByteArray size(const QImage &image)
{
    return QByteArray::number(image.width()) + ", " + QByteArray::number(image.height());
}

} // namespace

std::optional<QByteArray> indexedImageSource(const QImage &image, const EmbeddedFunction &function)
{
    // The palette is built from the pixels rather than taken from the reader, which may expand
    // a palette picture to 32 bits; only the colours used are kept.
    QList<QRgb> colours;
    QHash<QRgb, int> indexOf;
    QList<int> indexes;
    indexes.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                if (colours.size() == 256) {
                    return std::nullopt;
                }
                found = indexOf.insert(colour, int(colours.size()));
                colours.append(colour);
            }
            indexes.append(*found);
        }
    }

    // Rows are as wide as the picture, so the image is told its row length; the alignment is
    // what QImage wants of the data it is given.
    QByteArray text = preamble(function);
    text += "alignas(4) const uchar indexes[] = {" + arrayBody(indexes, 10);
    text += "const QRgb colours[] = {" + arrayBody(colours, 16);
    text += "} // namespace\n\nQImage " + function.name + "()\n{\n";
    text += "    QImage image(indexes, " + size(image) + ", " + QByteArray::number(image.width())
        + ", QImage::Format_Indexed8);\n";
    text += "    image.setColorTable(QList<QRgb>(std::begin(colours), std::end(colours)));\n";
    text += "    return image;\n}\n";
    return text;
}

QByteArray argbImagesSource(const QList<QImage> &images, const EmbeddedFunction &function)
{
    QByteArray text = preamble(function);
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage argb = images[i].convertToFormat(QImage::Format_ARGB32);
        QList<QRgb> pixels;
        for (int y = 0; y < argb.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            pixels.append(QList<QRgb>(row, row + argb.width()));
        }
        text += "const QRgb pixels" + QByteArray::number(i) + "[] = {" + arrayBody(pixels, 16);
    }
    text += "} // namespace\n\nQList<QImage> " + function.name + "()\n{\n    return {\n";
    for (qsizetype i = 0; i < images.size(); ++i) {
        text += "        QImage(reinterpret_cast<const uchar *>(pixels" + QByteArray::number(i)
            + "), " + size(images[i]) + ", QImage::Format_ARGB32),\n";
    }
    text += "    };\n}\n";
    return text;
}
