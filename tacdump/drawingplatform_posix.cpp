#include "tacdump/drawingplatform.h"

// Offscreen asks for no display, and takes its fonts from fontconfig.
const char *drawingPlatform()
{
    return "offscreen";
}
