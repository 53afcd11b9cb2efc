#pragma once

#include <cstdint>

namespace tactics {

/// A ball area, 1 to 35, counted from the bottom-right corner of the pitch.
using AreaNumber = std::uint8_t;
/// A player's byte for one area: 0 to 239 name a position cell, 240 to 255 none.
using CellCode = std::uint8_t;
/// A player, 1 to 10.
using PlayerNumber = std::int16_t;
/// The 1-based position of a byte in a tactics file.
using FilePosition = std::int16_t;
/// A position cell, 0 to 239, counted down each column from the top-left cell.
using CellIndex = int;

inline constexpr int areaCount = 35;
inline constexpr int playerCount = 10;
inline constexpr int cellCount = 240;

/// The ball area at the centre of the pitch, where play starts.
inline constexpr AreaNumber centreArea = 18;

} // namespace tactics
