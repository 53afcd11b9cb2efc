/*
 * Holds a tactics file in memory as its raw bytes plus a table of player codes copied out of them,
 * and reads such a file whole. readTactic opens a RegularFile, readAll takes up to maxSize bytes,
 * and the constructor fills the table from the positions PlayerBytePos gives. Edits change only
 * the table; bytesToSave writes it back over a copy of the raw bytes. The name and size checks
 * work from a name and a size alone, without opening anything.
 */
#include "tactics/tactic.h"

#include "tactics/formation.h"
#include "tactics/regularfile.h"
#include "tactics/tacticsfile.h"

#include <algorithm>

namespace tactics {

namespace {

std::size_t playerIndex(PlayerNumber player, AreaNumber area)
{
    // Player-major layout: each player's areas are contiguous, so player 2, area 1 lands at index
    // areaCount.
    return static_cast<std::size_t>(areaCount * (player - 1) + (area - 1));
}

std::size_t playerOffset(PlayerNumber player, AreaNumber area)
{
    // PlayerBytePos is 1-based; subtracting one gives the index into the byte vector.
    return static_cast<std::size_t>(PlayerBytePos(player, area) - 1);
}

/// Reads until the end of the file, or until it has proved longer than `limit`.
std::error_code readAll(const RegularFile &file, std::size_t limit, std::vector<std::uint8_t> &into)
{
    // One byte more than the limit, so that a file exactly at the limit and one longer can be told
    // apart: only a longer file fills the whole buffer.
    std::vector<std::uint8_t> bytes(limit + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        std::size_t n = 0;
        if (const std::error_code error
            = file.readAt(got, bytes.data() + got, bytes.size() - got, n)) {
            return error;
        }
        // readAt reports the end of the file as zero bytes and no error.
        if (n == 0) {
            break;
        }
        got += n;
    }
    // With a limit of 65536, a file that fills all 65537 bytes is refused as TooLong.
    if (got > limit) {
        return TacticsError::TooLong;
    }
    bytes.resize(got);
    into = std::move(bytes);
    return {};
}

} // namespace

Tactic::Tactic(std::vector<std::uint8_t> read)
    : bytes(std::move(read))
{
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        for (int area = 1; area <= areaCount; ++area) {
            const std::size_t offset = playerOffset(player, area);
            // A short file's missing player bytes become noPlace, which is what code() then
            // reports.
            players[playerIndex(player, area)] = offset < bytes.size() ? bytes[offset] : noPlace;
        }
    }
}

CellCode Tactic::code(PlayerNumber player, AreaNumber area) const
{
    // at() throws std::out_of_range for an index past the table instead of reading beyond it.
    return players.at(playerIndex(player, area));
}

void Tactic::setCode(PlayerNumber player, AreaNumber area, CellCode code)
{
    players.at(playerIndex(player, area)) = code;
}

AreaCodes Tactic::codes(AreaNumber area) const
{
    AreaCodes codes {};
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        codes[player - 1] = code(player, area);
    }
    return codes;
}

std::vector<std::uint8_t> Tactic::bytesToSave() const
{
    std::vector<std::uint8_t> out = bytes;
    // A short file is padded with zeros up to fullSize; a longer one keeps its tail as read.
    out.resize(std::max(out.size(), fullSize), 0);
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        for (int area = 1; area <= areaCount; ++area) {
            out[playerOffset(player, area)] = players[playerIndex(player, area)];
        }
    }
    return out;
}

std::error_code readTactic(const std::string &path, Tactic &tactic)
{
    RegularFile file;
    if (const std::error_code error = file.open(path)) {
        return error;
    }
    std::vector<std::uint8_t> bytes;
    const std::error_code error = readAll(file, Tactic::maxSize, bytes);
    if (!error) {
        // The tactic is replaced only after a successful read, so a failed one leaves it as it
        // was.
        tactic = Tactic(std::move(bytes));
    }
    return error;
}

bool looksLikeTactic(std::string_view fileName, std::size_t size)
{
    return hasTacticName(fileName) && hasTacticSize(size);
}

bool hasTacticName(std::string_view fileName)
{
    constexpr std::string_view extension = ".tac";
    if (fileName.size() < extension.size()) {
        return false;
    }
    const std::string_view end = fileName.substr(fileName.size() - extension.size());
    for (std::size_t i = 0; i < extension.size(); ++i) {
        // Only ASCII letters are lowered, so ".TAC" and ".Tac" match; other bytes are compared as
        // they are.
        const char c = end[i] >= 'A' && end[i] <= 'Z' ? char(end[i] - 'A' + 'a') : end[i];
        if (c != extension[i]) {
            return false;
        }
    }
    return true;
}

bool hasTacticSize(std::size_t size)
{
    // Bytes beyond the formations are kept on save; a few kilobytes of them are still likely.
    constexpr std::size_t generousTail = 4096;
    return size >= Tactic::fullSize && size <= Tactic::fullSize + generousTail;
}

} // namespace tactics
