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

// The keyboard's area is outlined inside the blue frame, dashed, so that the two tell apart.
constexpr int outlineInset = 5;
constexpr int outlineWidth = 2;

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
    // Reached by the keyboard without changing what a click does; the focus shows only once a
    // key is used, so that the pointer's picture stays as it was.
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
    updateKeyboardOutline();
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
    // Told every time, as the area chosen again is a choice heard again.
    announceFormation(this);
    updateKeyboardOutline();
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
    if (outlinedArea) {
        painter.setClipRegion(event->region());
        painter.setPen(QPen(Qt::white, outlineWidth, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(Label1(outlinedArea)
                             .adjusted(outlineInset, outlineInset, -outlineInset, -outlineInset));
    }
}

void PitchView::updateKeyboardOutline()
{
    const int area = hasFocus() && keysInUse ? keyboardArea() : 0;
    if (area == outlinedArea) {
        return;
    }
    if (outlinedArea) {
        update(repaintRect(Label1(outlinedArea), devicePixelRatio()));
    }
    outlinedArea = area;
    if (outlinedArea) {
        update(repaintRect(Label1(outlinedArea), devicePixelRatio()));
    }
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
        keysInUse = false;
        updateKeyboardOutline();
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

int PitchView::keyboardArea() const
{
    if (const int framed = framedArea()) {
        return framed;
    }
    if (!keysInUse) {
        return 0;
    }
    return describedArea ? describedArea : tactics::centreArea;
}

void PitchView::chooseArea(int area)
{
    emit zoneClicked(area);
}

// The keys stand in for the pointer: an arrow moves it onto the next area, Enter or Space
// clicks the keyboard's one; the window handles them as it handles the pointer's. A digit tells
// where that player stands (0 for player 10).
void PitchView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const std::optional<QPoint> step = arrowStep(key);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        keysInUse = true;
        if (const int area = keyboardArea()) {
            emit zoneClicked(area);
        }
    } else if (plain && key >= Qt::Key_0 && key <= Qt::Key_9) {
        keysInUse = true;
        announcePlayer(this, key == Qt::Key_0 ? tactics::playerCount : key - Qt::Key_0);
    } else if (step) {
        stepKeyboardArea(*step);
    } else {
        QWidget::keyPressEvent(event);
    }
    updateKeyboardOutline();
}

// The first arrow shows the keyboard's area where nothing showed it yet: the area shown.
void PitchView::stepKeyboardArea(QPoint step)
{
    const bool wasShown = keyboardArea() != 0;
    keysInUse = true;
    const auto from = static_cast<tactics::AreaNumber>(keyboardArea());
    const std::optional<tactics::AreaNumber> next
        = wasShown ? tactics::neighbourArea(from, step.x(), step.y()) : std::optional(from);
    if (next) {
        emit zoneMouseMoved(*next);
        announceKeyboardArea(this, *next);
    }
}

void PitchView::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason) {
        keysInUse = true;
    }
    updateKeyboardOutline();
}

void PitchView::focusOutEvent(QFocusEvent *)
{
    updateKeyboardOutline();
}
