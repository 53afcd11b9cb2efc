#pragma once

#include "tactics/tacticsfile.h"
#include "tactics/types.h"

#include <array>
#include <optional>
#include <system_error>
#include <vector>

namespace tactics {

/// The file position of player `player`'s cell code for ball area `area`.
FilePosition PlayerBytePos(PlayerNumber player, AreaNumber area);

/// One player's byte for one area: where it lies, and the code read there or why there is none.
struct PlayerByte
{
    FilePosition position = 0;
    /// Nothing when the byte could not be read.
    std::optional<CellCode> code;
    /// Why there is no code: TacticsError::EndOfFile when the file ends before `position`,
    /// the system's error when the read failed.
    std::error_code reason;

    friend bool operator==(const PlayerByte &, const PlayerByte &) = default;
};

/// Reads player `player`'s byte for ball area `area`: one one-byte read.
PlayerByte readPlayerByte(const TacticsFile &file, PlayerNumber player, AreaNumber area);

/// The ten players' bytes of one area; player p is at index p - 1.
using Formation = std::array<PlayerByte, playerCount>;

/// Reads one area's formation: each player's byte in ascending player order, ten one-byte
/// reads in all, whether or not the file gives every byte.
Formation ReadFormation(const TacticsFile &file, AreaNumber area);

/// The bytes of the file from position 1 up to the last that any formation reads, read at
/// once: all of them, or those up to the end of a shorter file; none when a read failed.
struct PlayerBlocks
{
    std::vector<CellCode> bytes;
    /// The system's error of a failed read; nothing when the bytes were read, however few.
    std::error_code error;
};

/// Reads every formation's bytes in as few reads as the system needs, for a caller that
/// wants all the formations of a file and not the viewer's one-byte reads.
PlayerBlocks readPlayerBlocks(const TacticsFile &file);

/// One area's formation taken from bytes read at once: what ReadFormation would read, with
/// TacticsError::EndOfFile for a position beyond them.
Formation formationFrom(const PlayerBlocks &blocks, AreaNumber area);

/// Whether the file gave every player's byte.
bool isComplete(const Formation &formation);

} // namespace tactics
