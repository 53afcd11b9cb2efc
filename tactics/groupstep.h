#pragma once

#include "tactics/tactic.h"
#include "tactics/tacticedit.h"
#include "tactics/types.h"

#include <optional>
#include <vector>

namespace tactics {

/// Why a group of players cannot step one cell together.
struct StepBlock
{
    PlayerNumber player = 0;
    /// He has no place to step from; otherwise the step would take him off the pitch.
    bool noPlace = false;

    friend bool operator==(const StepBlock &, const StepBlock &) = default;
};

/// The first of `players` who keeps the group in `codes` from stepping `dx` columns and `dy`
/// rows, or nothing when all of them can.
std::optional<StepBlock> stepBlock(const AreaCodes &codes, const std::vector<PlayerNumber> &players,
                                   int dx, int dy);

/// Steps every one of `players` one cell together in `area`. A teammate standing where one of
/// them lands takes the place the group leaves free at the back of that line, so nobody is put
/// off the pitch and nobody is made to share. Empty when the group is blocked.
TacticEdit stepPlayersEdit(const Tactic &tactic, const std::vector<PlayerNumber> &players,
                           AreaNumber area, int dx, int dy);

} // namespace tactics
