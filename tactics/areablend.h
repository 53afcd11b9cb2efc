#pragma once

#include "tactics/types.h"

#include <array>
#include <optional>
#include <vector>

namespace tactics {

/// A player's place in cells, counted as CellPlace counts them, before it is rounded to a cell.
struct BlendPlace
{
    double column = 0;
    double row = 0;

    friend bool operator==(const BlendPlace &, const BlendPlace &) = default;
};

/// The ten players' places in one ball area, player p at index p - 1; empty for a player who
/// has none there.
using BlendFormation = std::array<std::optional<BlendPlace>, playerCount>;

/// A shape for each ball area, area a at index a - 1; empty where none is known.
using AreaBlends = std::array<std::optional<BlendFormation>, areaCount>;

/// Every area's shape from the known ones, each from the known areas around it only (see
/// fillInEdit for the rule). Known areas are kept as they are; with none known, none is made.
AreaBlends blendAreas(const AreaBlends &known);

/// The shapes of the areas along `line` (a row or column of the grid, in order) from the known
/// areas on it alone: linear between the two on either side, and beyond the last one its shape,
/// shifted on as the team moves between the last two. Other areas are left as they are.
AreaBlends blendLine(const AreaBlends &known, const std::vector<AreaNumber> &line);

} // namespace tactics
