#include "tactics/groupstep.h"

#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

#include <algorithm>

namespace tactics {

std::optional<StepBlock> stepBlock(const AreaCodes &codes, const std::vector<PlayerNumber> &players,
                                   int dx, int dy)
{
    for (const PlayerNumber player : players) {
        const CellCode code = codes[player - 1];
        if (!CellOfCode(code)) {
            return StepBlock { player, true };
        }
        if (!neighbourCode(code, dx, dy)) {
            return StepBlock { player, false };
        }
    }
    return std::nullopt;
}

TacticEdit stepPlayersEdit(const Tactic &tactic, const std::vector<PlayerNumber> &players,
                           AreaNumber area, int dx, int dy)
{
    const AreaCodes before = tactic.codes(area);
    if (stepBlock(before, players, dx, dy)) {
        return {};
    }
    AreaCodes after = before;
    std::vector<CellCode> landed;
    for (const PlayerNumber player : players) {
        after[player - 1] = *neighbourCode(before[player - 1], dx, dy);
        landed.push_back(after[player - 1]);
    }
    const auto isLanded = [&landed](CellCode code) {
        return std::find(landed.begin(), landed.end(), code) != landed.end();
    };
    for (PlayerNumber teammate = 1; teammate <= playerCount; ++teammate) {
        const bool moving = std::find(players.begin(), players.end(), teammate) != players.end();
        CellCode code = before[teammate - 1];
        if (moving || !isLanded(code)) {
            continue;
        }
        // Back along the line, past every cell a mover takes, to the one the last mover left.
        while (isLanded(code)) {
            code = *neighbourCode(code, -dx, -dy);
        }
        after[teammate - 1] = code;
    }
    return setCodesEdit(tactic, area, after);
}

} // namespace tactics
