/*
 * Compares the primary screen's depth with leastDisplayDepth; no screen yields nothing.
 */
#include "display/displaydepth.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<int> tooShallowDisplayDepth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < leastDisplayDepth) {
        return screen->depth();
    }
    return std::nullopt;
}
