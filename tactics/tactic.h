#pragma once

#include "tactics/types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tactics {

/// One area's ten codes; player p at index p - 1.
using AreaCodes = std::array<CellCode, playerCount>;

/// The code of a player with no place: what a short file's missing player bytes become.
inline constexpr CellCode noPlace = 0xFF;

/// A whole tactics file held in memory for editing. Only the 350 player bytes can change;
/// every other byte is kept exactly as read.
class Tactic
{
public:
    /// The length that holds every formation.
    static constexpr std::size_t fullSize = 359;
    /// No tactics file is longer; anything that is, is not one.
    static constexpr std::size_t maxSize = 64 * 1024;

    Tactic() = default;
    explicit Tactic(std::vector<std::uint8_t> bytes);

    /// The player's code for the area; `noPlace` for a byte the file does not reach.
    CellCode code(PlayerNumber player, AreaNumber area) const;
    void setCode(PlayerNumber player, AreaNumber area, CellCode code);
    AreaCodes codes(AreaNumber area) const;

    /// The bytes as read (or as last saved).
    const std::vector<std::uint8_t> &original() const { return bytes; }
    /// Shorter than `fullSize`, as read.
    bool isShort() const { return bytes.size() < fullSize; }

    /// What to write: the bytes as read with the player bytes as they are now, at least
    /// `fullSize` long. Missing leading bytes are zeros; player bytes never placed, `noPlace`.
    std::vector<std::uint8_t> bytesToSave() const;

    friend bool operator==(const Tactic &, const Tactic &) = default;

private:
    std::vector<std::uint8_t> bytes;
    std::array<CellCode, playerCount * areaCount> players {};
};

/// Whether a file of this name and size looks like a tactic: named `.tac` in any case, at
/// least `Tactic::fullSize` long and not longer than that plus a generous tail.
bool looksLikeTactic(std::string_view fileName, std::size_t size);
/// The two halves of that rule, so that a program can say which one a file fails.
bool hasTacticName(std::string_view fileName);
bool hasTacticSize(std::size_t size);

/// Reads the whole file at `path` (local 8-bit encoding) once, into `tactic`. Refuses what is
/// not a regular file and anything longer than `Tactic::maxSize`; on failure `tactic` is left
/// as it was.
std::error_code readTactic(const std::string &path, Tactic &tactic);

} // namespace tactics
