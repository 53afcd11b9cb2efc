#include "tacedit/keybadge.h"

#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

#include <QPainter>
#include <QPainterPath>

using namespace tactics;

namespace {

constexpr QSize badgeSize(22, 14);
// Clear of the selected area's frame and of a selected marker's ring.
constexpr int frameClearance = 4;
constexpr int ringClearance = 3;
constexpr QColor badgeFill(240, 200, 40);
constexpr QColor badgeEdge(80, 55, 0);

} // namespace

QRect keyBadgeRect(AreaNumber area)
{
    const Rect zone = AreaRect(area);
    // Markers stand at the top of their cells, so each row of cells leaves a strip below its
    // markers where none stands.
    int row = 0;
    while (row < cellRows - 1
           && CellRect(cellAt(0, row)).top + markerSize + ringClearance
               < zone.top + frameClearance) {
        ++row;
    }
    const int top = CellRect(cellAt(0, row)).top + markerSize + ringClearance;
    return { QPoint(zone.left + 2 * frameClearance, top), badgeSize };
}

void paintKeyBadge(QPainter &painter, const QRect &rect)
{
    const QRectF box(rect);
    const qreal head = box.height() - 2;
    QPainterPath key;
    key.addEllipse(QRectF(box.left() + 0.5, box.top() + 0.5, head, head));
    const qreal shaftY = box.top() + head / 2 - 1;
    key.addRect(QRectF(box.left() + head - 1, shaftY, box.width() - head + 0.5, 3));
    key.addRect(QRectF(box.right() - 6, shaftY + 2, 2, 4));
    key.addRect(QRectF(box.right() - 2.5, shaftY + 2, 2, 5));
    key = key.simplified();
    QPainterPath hole;
    hole.addEllipse(QPointF(box.left() + 0.5 + head / 2, box.top() + 0.5 + head / 2), 1.5, 1.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(badgeEdge, 1));
    painter.setBrush(badgeFill);
    painter.drawPath(key.subtracted(hole));
    painter.restore();
}
