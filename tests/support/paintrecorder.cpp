/*
 * Every paint event's region is united into `painted`, and the event still goes on to the widget;
 * paintedPixels adds up the areas of the region's rectangles in long long.
 */
#include "tests/support/paintrecorder.h"

#include <QPaintEvent>
#include <QWidget>

PaintRecorder::PaintRecorder(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool PaintRecorder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        painted += static_cast<QPaintEvent *>(event)->region();
    }
    return false;
}

long long paintedPixels(const QRegion &region)
{
    long long count = 0;
    for (const QRect &rect : region) {
        count += static_cast<long long>(rect.width()) * rect.height();
    }
    return count;
}
