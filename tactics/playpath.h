#pragma once

#include "tactics/tactic.h"
#include "tactics/types.h"

#include <vector>

namespace tactics {

/// One stop of the ball on its way: the area and the formation the team takes there.
struct PlayStep
{
    AreaNumber area = 0;
    AreaCodes codes {};

    friend bool operator==(const PlayStep &, const PlayStep &) = default;
};

/// The areas of `column` (0 at the left) from the goal at the bottom to the goal at the top.
std::vector<AreaNumber> columnPath(int column);

/// The formations the team takes as the ball goes along `path`, one step per area. An area
/// the same as the one before it adds no step; numbers that name no area are left out.
std::vector<PlayStep> playSteps(const Tactic &tactic, const std::vector<AreaNumber> &path);

} // namespace tactics
