#include "viewer/platformchoice.h"

QByteArray choosePlatform(const DisplayEnvironment &environment)
{
    if (!environment.qpaPlatform.isEmpty() || environment.display.isEmpty()) {
        return {};
    }
    // Should the X server not answer after all, Qt goes on to the next in the list.
    return environment.waylandDisplay.isEmpty() ? QByteArrayLiteral("xcb")
                                                : QByteArrayLiteral("xcb;wayland");
}
