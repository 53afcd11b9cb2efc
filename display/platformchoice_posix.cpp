#include "display/platformchoice.h"

QByteArray choosePlatform(const DisplayEnvironment &environment)
{
    if (!environment.qpaPlatform.isEmpty() || environment.display.isEmpty()) {
        return {};
    }
    // Should the X server not answer after all, Qt goes on to the next in the list.
    return environment.waylandDisplay.isEmpty() ? QByteArrayLiteral("xcb")
                                                : QByteArrayLiteral("xcb;wayland");
}

bool lacksDisplay(const DisplayEnvironment &environment)
{
    return environment.qpaPlatform.isEmpty() && environment.display.isEmpty()
        && environment.waylandDisplay.isEmpty();
}

// Offscreen asks for no display, and takes its fonts from fontconfig.
const char *drawingPlatform()
{
    return "offscreen";
}
