/*
 * Writes C++ source that compiles pictures into a program: a preamble that includes the declaring
 * header and opens an anonymous namespace, one QRgb array per picture, then, after the namespace
 * is closed, a function that returns a QImage or a list of QImages over those arrays. pixelArray
 * returns the array text and hands back, through its out-parameter, the QImage expression that the
 * caller writes into the function's body, so each array is emitted ahead of the function that
 * names it.
 */
#include "tools/embedimage/imagesource.h"

#include <algorithm>

namespace {

constexpr int wordsPerLine = 8;

QByteArray preamble(const EmbeddedFunction &function)
{
    // The anonymous namespace opened here is closed by the callers once every array is written.
    return "// Written by embedimage at build time; not to be edited.\n\n#include \""
        + function.header + "\"\n\n#include <QImage>\n#include <QList>\n\nnamespace {\n\n";
}

// The picture's pixels as an array named `name`, and the expression of an image over them.
// The words are written as numbers, so the array holds them in the target's byte order.
QByteArray pixelArray(const QImage &image, const QByteArray &name, QByteArray &expression)
{
    // Opaque by its pixels, not by its file's format: an RGB32 image paints faster.
    QImage words = image.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    // The scan stops at the first row holding a pixel that is not fully opaque.
    for (int y = 0; y < words.height() && opaque; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(words.constScanLine(y));
        opaque = std::all_of(row, row + words.width(), [](QRgb p) { return qAlpha(p) == 255; });
    }
    if (opaque) {
        words = words.convertToFormat(QImage::Format_RGB32);
    }
    QByteArray text = "const QRgb " + name + "[] = {";
    qsizetype count = 0;
    for (int y = 0; y < words.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(words.constScanLine(y));
        for (int x = 0; x < words.width(); ++x, ++count) {
            // The count runs across the whole picture rather than per row, so a new output line
            // starts every eight words even in the middle of a picture row.
            text += count % wordsPerLine == 0 ? "\n    " : " ";
            // Each word is written as eight hex digits with an unsigned suffix: the value 255
            // comes out as 0x000000ffu.
            text += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
        }
    }
    // The QImage constructor used here takes no bytes-per-line value; rows of 4-byte pixels always
    // have a length that is a multiple of 4.
    expression = "QImage(reinterpret_cast<const uchar *>(" + name + "), "
        + QByteArray::number(words.width()) + ", " + QByteArray::number(words.height())
        + (opaque ? ", QImage::Format_RGB32)" : ", QImage::Format_ARGB32)");
    return text + "\n};\n\n";
}

} // namespace

QByteArray imageSource(const QImage &image, const EmbeddedFunction &function)
{
    QByteArray expression;
    QByteArray text = preamble(function) + pixelArray(image, "pixels", expression);
    return text + "} // namespace\n\nQImage " + function.name + "()\n{\n    return " + expression
        + ";\n}\n";
}

QByteArray imageListSource(const QList<QImage> &images, const EmbeddedFunction &function)
{
    QByteArray text = preamble(function);
    QByteArrayList expressions;
    for (qsizetype i = 0; i < images.size(); ++i) {
        QByteArray expression;
        // The index suffix (pixels0, pixels1, …) gives each array its own name within the same
        // namespace.
        text += pixelArray(images[i], "pixels" + QByteArray::number(i), expression);
        expressions.append(expression);
    }
    text += "} // namespace\n\nQList<QImage> " + function.name + "()\n{\n    return {\n";
    for (const QByteArray &expression : expressions) {
        text += "        " + expression + ",\n";
    }
    // With no images the generated function returns an empty brace list, and so an empty QList.
    return text + "    };\n}\n";
}
