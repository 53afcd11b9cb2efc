/*
 * Handles posted and pending events so that requested repaints reach the backing store, then
 * returns a deep copy of its image.
 */
#include "tests/support/windowpixels.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QWidget>

QImage windowPixels(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QPaintDevice *store = window->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) {
        return {};
    }
    return static_cast<QImage *>(store)->copy();
}
