/*
 * Reads the players' cell codes, which the file keeps after a nine-byte header as one block per
 * player with a byte for each ball area. ReadFormation reads one byte per player through
 * readPlayerByte, while readPlayerBlocks reads all the blocks at once and formationFrom then picks
 * one area's formation out of those bytes without reading the file again.
 */
#include "tactics/formation.h"

#include <algorithm>

namespace tactics {

namespace {

/// The leading bytes that no formation reads.
constexpr int headerSize = 9;
/// A player's block: one byte for each ball area.
constexpr int blockSize = areaCount;

} // namespace

FilePosition PlayerBytePos(PlayerNumber player, AreaNumber area)
{
    // Kept in 16 bits step by step; the largest intermediate (player 10, area 255) is 579.
    const auto blockEnd = static_cast<FilePosition>(player * blockSize);
    // Positions count from 1: player p's byte for area a lies at 9 + 35(p - 1) + a, so player 1's
    // area 1 is at 10 and player 10's area 35 is at 359.
    const auto beforeBlock = static_cast<FilePosition>(blockEnd - (blockSize - headerSize));
    return static_cast<FilePosition>(beforeBlock + area);
}

PlayerByte readPlayerByte(const TacticsFile &file, PlayerNumber player, AreaNumber area)
{
    PlayerByte read { PlayerBytePos(player, area), std::nullopt, {} };
    read.code = file.ReadByteAt(read.position, read.reason);
    return read;
}

Formation ReadFormation(const TacticsFile &file, AreaNumber area)
{
    Formation formation;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        formation[player - 1] = readPlayerByte(file, player, area);
    }
    return formation;
}

PlayerBlocks readPlayerBlocks(const TacticsFile &file)
{
    PlayerBlocks blocks;
    std::error_code reason;
    blocks.bytes = file.readBytesAt(1, PlayerBytePos(playerCount, areaCount), reason);
    // A file that ends early is not an error here; formationFrom marks each byte beyond the end
    // with EndOfFile instead.
    if (reason != TacticsError::EndOfFile) {
        blocks.error = reason;
    }
    return blocks;
}

Formation formationFrom(const PlayerBlocks &blocks, AreaNumber area)
{
    Formation formation;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        PlayerByte &read = formation[player - 1];
        read.position = PlayerBytePos(player, area);
        if (static_cast<std::size_t>(read.position) <= blocks.bytes.size()) {
            read.code = blocks.bytes[read.position - 1];
        } else {
            read.reason = TacticsError::EndOfFile;
        }
    }
    return formation;
}

bool isComplete(const Formation &formation)
{
    return std::ranges::all_of(formation,
                               [](const PlayerByte &read) { return read.code.has_value(); });
}

} // namespace tactics
