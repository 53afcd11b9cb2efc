#pragma once

#include "tactics/groupmove.h"
#include "tactics/tactic.h"
#include "tactics/types.h"

#include <optional>
#include <vector>

namespace tactics {

/// The first of `players` who has no place in `codes` to step from, or nothing when all have.
std::optional<PlayerNumber> firstUnplaced(const AreaCodes &codes,
                                          const std::vector<PlayerNumber> &players);

/// Steps `players` one cell together in `area`, `dx` columns and `dy` rows, those who can: one
/// at the edge of the pitch is held there (see moveGroupEdit). A player with no place stays
/// as he is.
GroupMove stepPlayersEdit(const Tactic &tactic, const std::vector<PlayerNumber> &players,
                          AreaNumber area, int dx, int dy);

} // namespace tactics
