#pragma once

#include <QImage>

class QWidget;

/// The top-level window's own pixels as its repaints have left them, once the posted events are
/// handled: only the regions its widgets asked for were painted again. A null image where the
/// platform's backing store is not an image.
QImage windowPixels(QWidget *window);
