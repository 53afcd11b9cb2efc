#include "tests/display/platformcases.h"

// Windows has one window system: an X server that Wine's programs see, or a Wayland display,
// changes nothing.
QList<PlatformCase> platformCases()
{
    return {
        { "X11 through Wine", { ":0", {}, {} }, {} },
        { "both displays", { ":0", "wayland-0", {} }, {} },
        { "no display", { {}, {}, {} }, {} },
        { "user chose offscreen", { ":0", {}, "offscreen" }, {} },
    };
}
