#include "tacdump/drawingplatform.h"

// Windows' own platform needs no display server either; offscreen there would look for fonts
// only beside Qt, find none, and draw each letter of a caption as a box.
const char *drawingPlatform()
{
    return "windows";
}
