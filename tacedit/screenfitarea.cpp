#include "tacedit/screenfitarea.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr QSize leastFrame(8, 40);

} // namespace

ScreenFitArea::ScreenFitArea(QWidget *contents, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The keys belong to the pitch inside: the area follows the selection instead.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(contents);
    // The contents grow as the panel's rows do: the window follows them.
    contents->installEventFilter(this);
}

void ScreenFitArea::setRoom(QSize newRoom)
{
    room = newRoom;
    updateGeometry();
}

void ScreenFitArea::fitWindowToScreen()
{
    QWidget *top = window();
    const QScreen *screen = top->screen();
    // No screen leaves no room to keep to: the window takes what it needs.
    if (screen == nullptr) {
        top->resize(top->sizeHint());
        return;
    }
    // A frame not shown yet has no size: room for the usual title bar and borders.
    const QSize frame = (top->frameGeometry().size() - top->size()).expandedTo(leastFrame);
    const QSize available = screen->availableGeometry().size() - frame;
    setRoom({ QWIDGETSIZE_MAX, QWIDGETSIZE_MAX });
    const QSize around = top->sizeHint() - sizeHint();
    setRoom(available - around);
    top->resize(top->sizeHint().boundedTo(available));
}

void ScreenFitArea::showRect(const QWidget *child, const QRect &rect)
{
    const QPoint centre = child->mapTo(widget(), rect.center());
    ensureVisible(centre.x(), centre.y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
}

QSize ScreenFitArea::sizeHint() const
{
    QSize wanted = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    // A scroll bar takes room beside what it scrolls.
    if (wanted.height() > room.height()) {
        wanted.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    if (wanted.width() > room.width()) {
        wanted.rheight() += horizontalScrollBar()->sizeHint().height();
    }
    return wanted.boundedTo(room);
}

QSize ScreenFitArea::minimumSizeHint() const
{
    return widget()->minimumSizeHint().boundedTo(room);
}

bool ScreenFitArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}
