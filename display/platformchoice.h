#pragma once

#include <QByteArray>

/// What the environment says about the displays and the user's choice of Qt platform; an
/// unset variable reads as empty, as Qt reads it.
struct DisplayEnvironment
{
    QByteArray display; ///< DISPLAY: an X server, XWayland on a Wayland desktop
    QByteArray waylandDisplay; ///< WAYLAND_DISPLAY
    QByteArray qpaPlatform; ///< QT_QPA_PLATFORM: the user's own choice

    static DisplayEnvironment current();
};

/// The Qt platforms a window that places itself asks for, in order of preference, or empty to
/// leave the choice to Qt. On Linux a Wayland compositor neither lets a window centre itself
/// nor honours its decoration hints, so wherever an X server is reachable the window goes
/// there, unless the user chose otherwise; Windows has one window system.
QByteArray choosePlatform(const DisplayEnvironment &environment);

/// Whether no window can be shown at all: no platform chosen, and no display that Qt's own
/// choice would reach.
bool lacksDisplay(const DisplayEnvironment &environment);

/// The Qt platform that draws pictures into images: one that needs no display and finds the
/// system's fonts for the captions.
const char *drawingPlatform();
