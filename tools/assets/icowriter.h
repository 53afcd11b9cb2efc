#pragma once

#include "tools/assets/indexedimage.h"

#include <cstdint>
#include <vector>

/// An icon file holding the picture twice, in 256 colours and in 24-bit colour. Pixels of
/// palette index `transparent` are masked out in both.
std::vector<std::uint8_t> icoBytes(const IndexedImage &image, std::uint8_t transparent);
