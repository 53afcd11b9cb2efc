#pragma once

#include <QList>

class QIcon;
class QImage;

/// The program's icon in each of its sizes, made from pixels compiled into the program.
QIcon tacviewIcon();

/// The icon's pictures, one per size, as compiled in at build time from their PNG files.
QList<QImage> tacviewIconPictures();
