#pragma once

#include "tools/assets/indexedimage.h"

/// The football pitch seen from above, 520 by 682 pixels, in the tones of pitchpalette.h.
IndexedImage drawPitch();
