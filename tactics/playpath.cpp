/*
 * Builds the list of areas the ball goes through and the formation the team takes in each.
 */
#include "tactics/playpath.h"

#include "tactics/pitchgeometry.h"

#include <iterator>

namespace tactics {

std::vector<AreaNumber> columnPath(int column)
{
    return areasInColumn(column);
}

std::vector<AreaNumber> thereAndBack(const std::vector<AreaNumber> &path)
{
    std::vector<AreaNumber> round = path;
    if (!path.empty()) {
        // The turn is not repeated: [31, 26, 21] gives [31, 26, 21, 26, 31].
        round.insert(round.end(), std::next(path.rbegin()), path.rend());
    }
    return round;
}

std::vector<PlayStep> playSteps(const Tactic &tactic, const std::vector<AreaNumber> &path)
{
    std::vector<PlayStep> steps;
    for (const AreaNumber area : path) {
        // A number that names no area does not break a repeat: 3, 0, 3 gives one step.
        if (area < 1 || area > areaCount || (!steps.empty() && steps.back().area == area)) {
            continue;
        }
        steps.push_back({ area, tactic.codes(area) });
    }
    return steps;
}

} // namespace tactics
