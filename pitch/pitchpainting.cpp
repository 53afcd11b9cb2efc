#include "pitch/pitchpainting.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>

namespace {
constexpr QColor markerFill(255, 0, 0);
constexpr QColor frameColour(0, 0, 255);
} // namespace

const QImage &pitchPicture()
{
    static const QImage picture(QStringLiteral(":/pitch.gif"));
    return picture;
}

QImage markerImage(const QColor &outline, qreal ratio)
{
    const QRect rect = markerRect({});
    QImage image(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A 1-pixel pen on an unantialiased shape covers one pixel more than the shape's width,
    // hence the size less one.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(markerFill);
    painter.drawEllipse(rect.adjusted(0, 0, -1, -1));
    return image;
}

void paintPitch(QPainter &painter, const QRegion &region, const PitchItems &items,
                const QImage &marker)
{
    const QImage &picture = pitchPicture();
    painter.save();
    painter.setClipRegion(region);
    for (const QRect &rect : region) {
        painter.drawImage(rect.topLeft(), picture, rect);
    }

    // Back to front: the last item of the order first. The markers are copied rather than
    // drawn: filling an ellipse through a clip of many rectangles costs many times more.
    for (const QPoint &origin : items.shPlr) {
        if (region.intersects(markerRect(origin))) {
            painter.drawImage(origin, marker);
        }
    }

    const QRect frame = frameRect(items.Shape2);
    if (region.intersects(frame)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(frameColour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}
