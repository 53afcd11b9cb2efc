#include "tactics/formationshape.h"

#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

namespace tactics {

namespace {

/// Which way a player `offset` from the centre moves, the offset counted in cells times the
/// number of players, so that the centre needs no fraction.
int sideways(Reshape reshape, int offset, int count)
{
    const int side = offset < 0 ? -1 : offset > 0 ? 1 : 0;
    if (reshape == Reshape::Widen) {
        return side;
    }
    // More than a whole cell away, so that the step neither reaches the centre nor crosses it.
    return (offset < -count || offset > count) ? -side : 0;
}

} // namespace

GroupMove reshapeEdit(const Tactic &tactic, const std::vector<PlayerNumber> &players,
                      AreaNumber area, Reshape reshape)
{
    const AreaCodes codes = tactic.codes(area);
    std::vector<PlayerNumber> placed;
    int columnSum = 0;
    for (const PlayerNumber player : players) {
        if (const auto cell = CellOfCode(codes[player - 1])) {
            placed.push_back(player);
            columnSum += cellColumn(*cell);
        }
    }
    const int count = int(placed.size());
    GroupTargets targets;
    for (const PlayerNumber player : placed) {
        const CellCode code = codes[player - 1];
        int dx = 0;
        int dy = 0;
        if (reshape == Reshape::PushUp || reshape == Reshape::DropBack) {
            dy = reshape == Reshape::PushUp ? -1 : 1;
        } else {
            dx = sideways(reshape, cellColumn(*CellOfCode(code)) * count - columnSum, count);
        }
        targets.inGroup[player - 1] = true;
        targets.to[player - 1] = neighbourCode(code, dx, dy);
    }
    return moveGroupEdit(tactic, area, targets);
}

} // namespace tactics
