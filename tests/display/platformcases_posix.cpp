#include "tests/display/platformcases.h"

QList<PlatformCase> platformCases()
{
    return {
        // A Wayland desktop with XWayland: X11 first, Wayland should the X server not answer.
        { "both displays",
          { QByteArray(":0"), QByteArray("wayland-0"), {} },
          QByteArray("xcb;wayland") },
        { "both displays, empty choice",
          { QByteArray(":1"), QByteArray("wayland-1"), QByteArray("") },
          QByteArray("xcb;wayland") },
        // A session type that says Wayland without a socket name still gets X11.
        { "X11 only", { QByteArray(":0"), {}, {} }, QByteArray("xcb") },
        { "X11, empty Wayland display",
          { QByteArray(":0"), QByteArray(""), {} },
          QByteArray("xcb") },
        { "Wayland only", { {}, QByteArray("wayland-0"), {} }, {} },
        { "Wayland, empty X11 display", { QByteArray(""), QByteArray("wayland-0"), {} }, {} },
        // Nothing to show a window on; a platform the user chose is his to answer for.
        { "no display", { {}, {}, {} }, {}, true },
        { "empty displays", { QByteArray(""), QByteArray(""), QByteArray("") }, {}, true },
        { "user chose Wayland",
          { QByteArray(":0"), QByteArray("wayland-0"), QByteArray("wayland") },
          {} },
        { "user chose X11", { QByteArray(":0"), QByteArray("wayland-0"), QByteArray("xcb") }, {} },
        { "user chose offscreen", { QByteArray(":0"), {}, QByteArray("offscreen") }, {} },
        { "user chose, no display", { {}, {}, QByteArray("offscreen") }, {} },
    };
}
