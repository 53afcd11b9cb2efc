#include "display/platformchoice.h"

// Windows has one window system, whatever an X server that Wine's programs see: Qt's own
// choice stands, and there is always a desktop to show a window on.
QByteArray choosePlatform(const DisplayEnvironment &)
{
    return {};
}

bool lacksDisplay(const DisplayEnvironment &)
{
    return false;
}

// Windows' own platform needs no display server either; offscreen there would look for fonts
// only beside Qt, find none, and draw each letter of a caption as a box.
const char *drawingPlatform()
{
    return "windows";
}
