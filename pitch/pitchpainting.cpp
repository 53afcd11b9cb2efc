#include "pitch/pitchpainting.h"

#include "pitch/pitchpixels.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <QtMath>

namespace {
constexpr QColor markerFill(255, 0, 0);
constexpr QColor frameColour(0, 0, 255);
// How far from its centre a marker's disc reaches, as a share of its half-size squared: enough
// that the 17-pixel disc looks round, its top and bottom rows five pixels wide.
constexpr qreal discLimit = 70.0 / (8.5 * 8.5);

// An edge of a drawn item: as many device pixels as make a pixel, at least one.
int edgeWidth(qreal ratio)
{
    return qMax(1, qRound(ratio));
}

// The device pixels that a rectangle of pixels covers, rounded as a repaint's rectangle is.
QRect deviceRect(const QRect &rect, qreal ratio)
{
    return { (QPointF(rect.topLeft()) * ratio).toPoint(), (QSizeF(rect.size()) * ratio).toSize() };
}
} // namespace

const QImage &pitchPicture()
{
    // The pixels compiled in, in the format they are painted in: nothing is decoded or
    // converted, and no image-format plugin is loaded, which would cost the start-up more than
    // the whole picture.
    static const QImage picture = pitchPixels();
    return picture;
}

QImage markerImage(const QColor &outline, qreal ratio)
{
    // Worked out pixel by pixel rather than drawn: a disc mirrored exactly about its centre,
    // its outline as wide on every side, at any ratio.
    const QSize size = deviceRect(markerRect({}), ratio).size();
    const QSizeF half = QSizeF(size) / 2;
    const qreal limit = discLimit * half.width() * half.height();
    const auto inside = [&](int x, int y) {
        const qreal dx = x + 0.5 - half.width(), dy = y + 0.5 - half.height();
        return dx * dx + dy * dy <= limit;
    };
    const int edge = edgeWidth(ratio);
    const QRgb fill = markerFill.rgba(), line = outline.rgba();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!inside(x, y)) {
                continue;
            }
            bool onOutline = false;
            for (int k = 1; k <= edge && !onOutline; ++k) {
                onOutline = !inside(x - k, y) || !inside(x + k, y) || !inside(x, y - k)
                    || !inside(x, y + k);
            }
            image.setPixel(x, y, qPremultiply(onOutline ? line : fill));
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

QRect repaintRect(const QRect &rect, qreal ratio)
{
    return ratio == qFloor(ratio) ? rect : rect.adjusted(-1, -1, 1, 1);
}

QRegion repaintRegion(const QRegion &region, qreal ratio)
{
    QRegion covered;
    for (const QRect &rect : region) {
        covered += repaintRect(rect, ratio);
    }
    return covered;
}

void paintPitch(QPainter &painter, const QRegion &region, const PitchItems &items,
                const QImage &marker, const std::function<void(QPainter &)> &ground)
{
    const QImage &picture = pitchPicture();
    painter.save();
    painter.setClipRegion(region);
    for (const QRect &rect : region) {
        painter.drawImage(rect.topLeft(), picture, rect);
    }
    if (ground) {
        ground(painter);
    }

    // The items stand on whole pixels of the device: of the window, where a widget is painted
    // into it, whatever fractional place the widget has in it. So no edge falls between two
    // pixels, and every edge is as wide as the others. From here on the painter works in
    // device pixels.
    const qreal ratio = painter.device()->devicePixelRatio();
    const QTransform toDevice = painter.deviceTransform();
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    const auto onDevice = [&](const QRect &rect) {
        return QRect(toDevice.map(QPointF(rect.topLeft())).toPoint(),
                     deviceRect(rect, ratio).size());
    };

    // Back to front: the last item of the order first. The markers are copied rather than
    // drawn: filling an ellipse through a clip of many rectangles costs many times more.
    for (const QPoint &origin : items.shPlr) {
        const QRect rect = markerRect(origin);
        if (region.intersects(rect)) {
            painter.drawImage(QRectF(onDevice(rect).topLeft(), marker.size()), marker);
        }
    }

    const QRect frame = frameRect(items.Shape2);
    if (region.intersects(frame)) {
        const QRect outer = onDevice(frame);
        const int edge = edgeWidth(ratio);
        const QRect inner = outer.adjusted(edge, edge, -edge, -edge);
        painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), edge)), frameColour);
        painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), edge), frameColour);
        painter.fillRect(QRect(outer.left(), inner.top(), edge, inner.height()), frameColour);
        painter.fillRect(QRect(inner.right() + 1, inner.top(), edge, inner.height()), frameColour);
    }
    painter.restore();
}
