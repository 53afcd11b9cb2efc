#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

/// What a generated source file defines, and the header that declares it.
struct EmbeddedFunction
{
    QByteArray name;
    QByteArray header;
};

/// Source defining `QImage name()`: the picture as 32-bit pixels compiled in, which the image
/// shows without a copy. Opaque pictures give RGB32 images, the others ARGB32.
QByteArray imageSource(const QImage &image, const EmbeddedFunction &function);

/// Source defining `QList<QImage> name()`: each of `images` likewise, in their order.
QByteArray imageListSource(const QList<QImage> &images, const EmbeddedFunction &function);
