#pragma once

#include "tactics/tactic.h"
#include "tactics/types.h"

#include <vector>

namespace tactics {

/// Groups of two or more players standing on the same cell, each group in ascending order,
/// the groups in the order of their first player.
std::vector<std::vector<PlayerNumber>> playersSharingCells(const AreaCodes &codes);

/// The players whose codes name no cell, in ascending order.
std::vector<PlayerNumber> playersWithoutPlace(const AreaCodes &codes);

} // namespace tactics
