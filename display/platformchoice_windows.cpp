#include "viewer/platformchoice.h"

// Windows has one window system, whatever an X server that Wine's programs see: Qt's own
// choice stands.
QByteArray choosePlatform(const DisplayEnvironment &)
{
    return {};
}
