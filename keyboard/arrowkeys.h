#pragma once

#include <QPoint>

#include <optional>

/// The step across the pitch's areas or cells that an arrow key asks for, in screen
/// directions (y grows downwards); nothing for any other key.
inline std::optional<QPoint> arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return std::nullopt;
    }
}
