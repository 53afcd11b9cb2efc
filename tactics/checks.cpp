/*
 * Checks one area's codes for players whose code names no cell and for players on the same cell,
 * scanning players in number order.
 */
#include "tactics/checks.h"

#include "tactics/pitchgeometry.h"

namespace tactics {

std::vector<std::vector<PlayerNumber>> playersSharingCells(const AreaCodes &codes)
{
    std::vector<std::vector<PlayerNumber>> groups;
    std::vector<bool> grouped(playerCount, false);
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        const CellCode code = codes[player - 1];
        // A player already placed in an earlier group, or one whose code names no cell, starts no
        // group; codes that name no cell are therefore never grouped, even when equal.
        if (grouped[player - 1] || !CellOfCode(code)) {
            continue;
        }
        std::vector<PlayerNumber> group { player };
        for (PlayerNumber other = player + 1; other <= playerCount; ++other) {
            if (codes[other - 1] == code) {
                group.push_back(other);
                grouped[other - 1] = true;
            }
        }
        // A player alone on a cell is not reported.
        if (group.size() > 1) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

std::vector<PlayerNumber> playersWithoutPlace(const AreaCodes &codes)
{
    std::vector<PlayerNumber> players;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        if (!CellOfCode(codes[player - 1])) {
            players.push_back(player);
        }
    }
    return players;
}

} // namespace tactics
