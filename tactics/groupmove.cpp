#include "tactics/groupmove.h"

#include <algorithm>
#include <map>

namespace tactics {

GroupMove moveGroupEdit(const Tactic &tactic, AreaNumber area, const GroupTargets &targets)
{
    const AreaCodes before = tactic.codes(area);
    std::array<bool, playerCount> moving {};
    std::array<bool, playerCount> held {};
    for (int index = 0; index < playerCount; ++index) {
        moving[index]
            = targets.inGroup[index] && targets.to[index] && *targets.to[index] != before[index];
        held[index] = targets.inGroup[index] && !targets.to[index];
    }
    // A mover who would land on a member of the group who stays stays too, and so on back.
    for (bool changed = true; changed;) {
        changed = false;
        for (int index = 0; index < playerCount; ++index) {
            if (!moving[index]) {
                continue;
            }
            for (int other = 0; other < playerCount; ++other) {
                if (targets.inGroup[other] && !moving[other]
                    && before[other] == *targets.to[index]) {
                    // Behind one the edge holds, he is held by it too.
                    moving[index] = false;
                    held[index] = held[other];
                    changed = true;
                    break;
                }
            }
        }
    }
    AreaCodes after = before;
    // Each cell a mover lands on, and the cell he came from.
    std::map<CellCode, CellCode> cameFrom;
    for (int index = 0; index < playerCount; ++index) {
        if (moving[index]) {
            after[index] = *targets.to[index];
            cameFrom.emplace(after[index], before[index]);
        }
    }
    for (int index = 0; index < playerCount; ++index) {
        if (targets.inGroup[index]) {
            continue;
        }
        // Back along the movers, past every cell one of them takes, to the one the last left.
        CellCode code = before[index];
        for (int steps = 0; cameFrom.contains(code) && steps <= playerCount; ++steps) {
            code = cameFrom.at(code);
        }
        after[index] = code;
    }
    GroupMove move { setCodesEdit(tactic, area, after), {} };
    for (int index = 0; index < playerCount; ++index) {
        if (held[index]) {
            move.held.push_back(PlayerNumber(index + 1));
        }
    }
    return move;
}

} // namespace tactics
