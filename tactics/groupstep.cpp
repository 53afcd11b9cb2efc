/*
 * Turns a one-cell step of several players into a group move: only players standing on a cell join
 * the group, and moveGroupEdit decides who is held and who makes room.
 */
#include "tactics/groupstep.h"

#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

namespace tactics {

std::optional<PlayerNumber> firstUnplaced(const AreaCodes &codes,
                                          const std::vector<PlayerNumber> &players)
{
    for (const PlayerNumber player : players) {
        if (!CellOfCode(codes[player - 1])) {
            return player;
        }
    }
    return std::nullopt;
}

GroupMove stepPlayersEdit(const Tactic &tactic, const std::vector<PlayerNumber> &players,
                          AreaNumber area, int dx, int dy)
{
    const AreaCodes codes = tactic.codes(area);
    GroupTargets targets;
    for (const PlayerNumber player : players) {
        const CellCode code = codes[player - 1];
        // A player with no cell stays out of the group, and no mover lands on a code like his, so
        // his code is left as it is.
        if (CellOfCode(code)) {
            targets.inGroup[player - 1] = true;
            targets.to[player - 1] = neighbourCode(code, dx, dy);
        }
    }
    return moveGroupEdit(tactic, area, targets);
}

} // namespace tactics
