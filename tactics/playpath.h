#pragma once

#include "tactics/tactic.h"
#include "tactics/types.h"

#include <cstddef>
#include <vector>

namespace tactics {

/// One stop of the ball on its way: the area and the formation the team takes there.
struct PlayStep
{
    AreaNumber area = 0;
    AreaCodes codes {};

    friend bool operator==(const PlayStep &, const PlayStep &) = default;
};

/// The most steps a play is animated with: at one second an area, a GIF of a minute and a
/// half, drawn in some fifteen seconds.
inline constexpr std::size_t maxAnimatedAreas = 100;

/// The areas of `column` (0 at the left) from the goal at the bottom to the goal at the top.
std::vector<AreaNumber> columnPath(int column);

/// `path` and then back along it to where it began, each turn taken once: a play that loops.
std::vector<AreaNumber> thereAndBack(const std::vector<AreaNumber> &path);

/// The formations the team takes as the ball goes along `path`, one step per area. An area
/// the same as the one before it adds no step; numbers that name no area are left out.
std::vector<PlayStep> playSteps(const Tactic &tactic, const std::vector<AreaNumber> &path);

} // namespace tactics
