#include "tactics/formation.h"

namespace tactics {

FilePosition PlayerBytePos(PlayerNumber player, AreaNumber area)
{
    // Kept in 16 bits step by step; the largest intermediate (player 10, area 255) is 579.
    const auto blockEnd = static_cast<FilePosition>(player * 35);
    const auto beforeBlock = static_cast<FilePosition>(blockEnd - 26);
    return static_cast<FilePosition>(beforeBlock + area);
}

std::optional<Formation> ReadFormation(const TacticsFile &file, AreaNumber area)
{
    Formation formation;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        const FilePosition position = PlayerBytePos(player, area);
        const auto code = file.ReadByteAt(position);
        if (!code) {
            return std::nullopt;
        }
        formation[player - 1] = { position, *code };
    }
    return formation;
}

} // namespace tactics
