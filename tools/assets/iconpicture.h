#pragma once

#include "tools/assets/indexedimage.h"

#include <cstdint>

namespace icon {

/// Palette index of the see-through ground.
inline constexpr std::uint8_t clear = 0;

} // namespace icon

/// The program's icon: a footballer drawn in 2 by 2 blocks, 32 by 32 pixels.
IndexedImage drawIcon();
