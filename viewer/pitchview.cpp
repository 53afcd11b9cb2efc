#include "viewer/pitchview.h"

#include "accessible/pitchaccessibleinterface.h"
#include "keyboard/arrowkeys.h"
#include "pitch/pitchpainting.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

#include <QApplication>
#include <QKeyEvent>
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
    // Reached by the keyboard without changing what a click does; nothing shows the focus.
    setFocusPolicy(Qt::TabFocus);
    installPitchAccessibility();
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

void PitchView::describeFormation(int area,
                                  const std::array<tactics::CellCode, tactics::playerCount> &codes)
{
    const bool areaChanged = area != describedArea;
    describedArea = area;
    for (int player = 1; player <= tactics::playerCount; ++player) {
        if (describedCodes.at(player - 1) != codes.at(player - 1)) {
            describedCodes.at(player - 1) = codes.at(player - 1);
            announcePlayerMoved(this, player);
        }
    }
    if (areaChanged) {
        announceShownArea(this);
    }
}

std::optional<tactics::CellCode> PitchView::playerCode(int player) const
{
    return describedCodes.at(player - 1);
}

QRect PitchView::playerRect(int player) const
{
    return markerRect(shown.shPlr.at(player - 1));
}

void PitchView::moveItem(QPoint &origin, const QRect &oldRect, QPoint target)
{
    origin.setX(target.x());
    origin.setY(target.y());
    if (origin == oldRect.topLeft()) {
        return;
    }
    // Only what the item uncovers and what it now covers.
    update(repaintRect(oldRect, devicePixelRatio()));
    update(repaintRect(QRect(origin, oldRect.size()), devicePixelRatio()));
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

// Qt keeps the window system's pointer events from a window under a modal dialog, but not
// those already queued for the pitch when the dialog came up, which the dialog's own event loop
// delivers: the pitch takes no pointer while the open dialog is up.
bool PitchView::underModalDialog() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != window();
}

void PitchView::mouseMoveEvent(QMouseEvent *event)
{
    if (underModalDialog()) {
        return;
    }
    if (const int area = zoneAt(event->position().toPoint())) {
        emit zoneMouseMoved(area);
    }
}

void PitchView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !underModalDialog()) {
        pressedZone = zoneAt(event->position().toPoint());
    }
}

void PitchView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int area = zoneAt(event->position().toPoint());
    const bool clicked = area != 0 && area == pressedZone && !underModalDialog();
    pressedZone = 0;
    if (clicked) {
        emit zoneClicked(area);
    }
}

int PitchView::framedArea() const
{
    for (int area = 1; area <= tactics::areaCount; ++area) {
        if (Label1(area).topLeft() == shown.Shape2) {
            return area;
        }
    }
    return 0;
}

// The keys stand in for the pointer: an arrow moves it onto the next area, Enter or Space
// clicks the framed one; the window handles them as it handles the pointer's.
void PitchView::keyPressEvent(QKeyEvent *event)
{
    const int framed = framedArea();
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (framed) {
            emit zoneClicked(framed);
        }
        return;
    }
    const std::optional<QPoint> step = arrowStep(key);
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The frame first comes into sight on the centre of the pitch.
    const std::optional<tactics::AreaNumber> next = framed
        ? tactics::neighbourArea(static_cast<tactics::AreaNumber>(framed), step->x(), step->y())
        : std::optional(tactics::centreArea);
    if (next) {
        emit zoneMouseMoved(*next);
        announceKeyboardArea(this, *next);
    }
}

// The focus changes nothing that is drawn, so nothing is painted again.
void PitchView::focusInEvent(QFocusEvent *) { }

void PitchView::focusOutEvent(QFocusEvent *) { }
