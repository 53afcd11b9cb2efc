#pragma once

#include "tactics/groupmove.h"
#include "tactics/tactic.h"
#include "tactics/types.h"

#include <vector>

namespace tactics {

/// The ways a formation is reshaped by one cell.
enum class Reshape {
    /// Each player left of the group's centre one column further left, each right of it one
    /// further right; one on the centre stays.
    Widen,
    /// Each player more than a column from the centre one column towards it, never onto it or
    /// past it.
    Narrow,
    /// Everybody one row up the screen, towards the other goal.
    PushUp,
    /// Everybody one row down, towards the team's own goal.
    DropBack,
};

/// Reshapes `players` in `area`, about the centre of their places there: those whom the pitch's
/// edge holds stay (see moveGroupEdit), and so does a player with no place.
GroupMove reshapeEdit(const Tactic &tactic, const std::vector<PlayerNumber> &players,
                      AreaNumber area, Reshape reshape);

} // namespace tactics
