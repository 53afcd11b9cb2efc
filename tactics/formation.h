#pragma once

#include "tactics/tacticsfile.h"
#include "tactics/types.h"

#include <array>
#include <optional>

namespace tactics {

/// The file position of player `player`'s cell code for ball area `area`.
FilePosition PlayerBytePos(PlayerNumber player, AreaNumber area);

struct PlayerByte
{
    FilePosition position = 0;
    CellCode code = 0;

    friend bool operator==(const PlayerByte &, const PlayerByte &) = default;
};

/// The ten players' bytes of one area; player p is at index p - 1.
using Formation = std::array<PlayerByte, playerCount>;

/// Reads one area's formation: ten one-byte reads in ascending player order.
/// Gives nothing if any read fails.
std::optional<Formation> ReadFormation(const TacticsFile &file, AreaNumber area);

} // namespace tactics
