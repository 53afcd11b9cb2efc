#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <optional>

/// What a generated source file defines, and the header that declares it.
struct EmbeddedFunction
{
    QByteArray name;
    QByteArray header;
};

/// Source defining `QImage name()`: a palette image over `image`'s indexes and colour table,
/// compiled in. None when the picture has more than 256 colours.
std::optional<QByteArray> indexedImageSource(const QImage &image, const EmbeddedFunction &function);

/// Source defining `QList<QImage> name()`: each of `images` as ARGB pixels compiled in, in
/// their order.
QByteArray argbImagesSource(const QList<QImage> &images, const EmbeddedFunction &function);
