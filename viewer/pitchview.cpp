#include "viewer/pitchview.h"

#include "pitch/pitchpainting.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

QRect toQRect(const tactics::Rect &rect)
{
    return { rect.left, rect.top, rect.width, rect.height };
}

} // namespace

PitchView::PitchView(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(tactics::pitchWidth, tactics::pitchHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

QSize PitchView::sizeHint() const
{
    return { tactics::pitchWidth, tactics::pitchHeight };
}

QRect PitchView::Label1(int area) const
{
    return toQRect(tactics::AreaRect(static_cast<tactics::AreaNumber>(area)));
}

QRect PitchView::Shape1(int cell) const
{
    return toQRect(tactics::CellRect(cell));
}

void PitchView::movePlayer(int player, QPoint origin)
{
    QPoint &current = shown.shPlr.at(player - 1);
    moveItem(current, markerRect(current), origin);
}

void PitchView::moveFrame(QPoint origin)
{
    moveItem(shown.Shape2, frameRect(shown.Shape2), origin);
}

void PitchView::moveItem(QPoint &origin, const QRect &oldRect, QPoint target)
{
    origin.setX(target.x());
    origin.setY(target.y());
    if (origin == oldRect.topLeft()) {
        return;
    }
    // Only what the item uncovers and what it now covers.
    update(oldRect);
    update(QRect(origin, oldRect.size()));
}

void PitchView::paintEvent(QPaintEvent *event)
{
    const QImage &marker = markers.image(palette().color(QPalette::WindowText), devicePixelRatio());
    QPainter painter(this);
    paintPitch(painter, event->region(), shown, marker);
}

int PitchView::zoneAt(QPoint point) const
{
    return tactics::areaUnder({ point.x(), point.y() }).value_or(0);
}

void PitchView::mouseMoveEvent(QMouseEvent *event)
{
    if (const int area = zoneAt(event->position().toPoint())) {
        emit zoneMouseMoved(area);
    }
}

void PitchView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressedZone = zoneAt(event->position().toPoint());
    }
}

void PitchView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int area = zoneAt(event->position().toPoint());
    const bool clicked = area != 0 && area == pressedZone;
    pressedZone = 0;
    if (clicked) {
        emit zoneClicked(area);
    }
}
