#pragma once

#include "tools/assets/indexedimage.h"

#include <cstdint>

namespace icon {

/// Palette index of the see-through ground.
inline constexpr std::uint8_t clear = 0;

} // namespace icon

/// The viewer's icon: a footballer drawn in 2 by 2 blocks, 32 by 32 pixels.
IndexedImage drawIcon();

/// The viewer's icon `size` pixels square, for the desktop's menus and software centres.
/// Multiples of 16 draw each block as a whole square of pixels; other sizes hold the 16-pixel
/// picture, one pixel a block, centred on the clear ground, so that no block is cut.
IndexedImage drawIcon(int size);

/// The editor's icon at `size` pixels, in the same blocks: a pencil over a tactics board, a
/// pitch with its players.
IndexedImage drawEditorIcon(int size);

/// The icon of tactics files at `size` pixels, in the same blocks: a page that holds a pitch
/// with its players.
IndexedImage drawTacticsFileIcon(int size);

/// The sizes the desktop is given besides the 32-pixel icon.
inline constexpr int iconSizes[] = { 16, 22, 24, 48, 64, 128, 256 };
