#pragma once

#include "tactics/types.h"
#include "tools/samples/formationplan.h"

#include <cstdint>
#include <vector>

namespace samples {

/// The cell code of player `player` (1 to 10) while the ball is in area `area` (1 to 35).
tactics::CellCode playerCell(const FormationPlan &plan, tactics::PlayerNumber player,
                             tactics::AreaNumber area);

/// A whole tactics file: nine zero bytes, then each player's block of 35 cell codes.
std::vector<std::uint8_t> tacticsBytes(const FormationPlan &plan);

} // namespace samples
