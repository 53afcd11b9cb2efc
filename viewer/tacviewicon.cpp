#include "viewer/tacviewicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

QIcon tacviewIcon()
{
    // Pixmaps rather than a file name: QIcon would read the file through Qt's image-format
    // plugins, and loading them costs the start-up more than the icon itself.
    QIcon icon;
    for (const QImage &picture : tacviewIconPictures()) {
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
