/*
 * Reads the three variables afresh on each call; an unset one reads as empty.
 */
#include "display/platformchoice.h"

#include <QtGlobal>

DisplayEnvironment DisplayEnvironment::current()
{
    return { qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM") };
}
