#pragma once

#include "tools/assets/indexedimage.h"

#include <cstdint>
#include <vector>

/// The image as a PNG with an alpha channel, pixels of index `transparent` clear; empty on
/// failure.
std::vector<std::uint8_t> pngBytes(const IndexedImage &image, std::uint8_t transparent);
