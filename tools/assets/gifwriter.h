#pragma once

#include "tools/assets/indexedimage.h"

#include <cstdint>
#include <vector>

/// The image as a GIF89a file with a global colour table of 256 entries; empty on failure.
std::vector<std::uint8_t> gifBytes(const IndexedImage &image);
