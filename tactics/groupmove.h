#pragma once

#include "tactics/tactic.h"
#include "tactics/tacticedit.h"
#include "tactics/types.h"

#include <array>
#include <optional>
#include <vector>

namespace tactics {

/// Where each player of a group is to go in one area, player p at index p - 1.
struct GroupTargets
{
    std::array<bool, playerCount> inGroup {};
    /// The cell he goes to; nothing for one whom the move would take off the pitch.
    std::array<std::optional<CellCode>, playerCount> to {};
};

/// A move of a group in one area: the change, and the players of the group who stay where they
/// are because the pitch ends there.
struct GroupMove
{
    TacticEdit edit;
    std::vector<PlayerNumber> held;
};

/// Moves those of the group who can. One whose move would take him off the pitch is held where
/// he stands, and one who would land on a member of the group who stays stays too, held when
/// that one is: a line pressed against the touchline stays as it is. A teammate outside the group
/// standing where a mover lands takes the place that the movers leave free behind him, so nobody is
/// made to share.
GroupMove moveGroupEdit(const Tactic &tactic, AreaNumber area, const GroupTargets &targets);

} // namespace tactics
