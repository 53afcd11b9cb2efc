#include "pitchitems.h"

#include "pitchgeometry.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace {
constexpr QColor markerFill(255, 0, 0);
constexpr QColor frameColour(0, 0, 255);
} // namespace

QPoint markerPlace(std::optional<tactics::CellCode> code)
{
    const auto origin = code ? tactics::MarkerOrigin(*code) : std::nullopt;
    return origin ? QPoint(origin->x, origin->y) : PitchItems::outOfSight;
}

QRect markerRect(QPoint origin)
{
    return { origin, QSize(tactics::markerSize, tactics::markerSize) };
}

QRect frameRect(QPoint origin)
{
    return { origin, QSize(100, 90) };
}

void paintPitch(QPainter &painter, const QRegion &region, const QImage &picture,
                const PitchItems &items, const QColor &outline)
{
    painter.save();
    painter.setClipRegion(region);
    for (const QRect &rect : region) {
        painter.drawImage(rect.topLeft(), picture, rect);
    }

    // Back to front: the last item of the order first. A 1-pixel pen on an unantialiased
    // shape covers one pixel more than the shape's width, hence the sizes less one.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(markerFill);
    for (const QPoint &origin : items.shPlr) {
        const QRect rect = markerRect(origin);
        if (region.intersects(rect)) {
            painter.drawEllipse(rect.adjusted(0, 0, -1, -1));
        }
    }

    const QRect frame = frameRect(items.Shape2);
    if (region.intersects(frame)) {
        painter.setPen(QPen(frameColour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}
