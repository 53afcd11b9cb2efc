#pragma once

#include "tactics/pitchgeometry.h"
#include "tactics/tacticsfile.h"
#include "tactics/types.h"

#include <array>
#include <optional>
#include <vector>

/// One player's byte for one area: where it lies, and what the file holds there if it reaches
/// that far.
struct PlayerRead
{
    tactics::FilePosition position = 0;
    std::optional<tactics::CellCode> code;
};

/// The ten players' bytes of one area; player p at index p - 1.
struct AreaReads
{
    tactics::AreaNumber area = 0;
    std::array<PlayerRead, tactics::playerCount> players {};
};

/// How far a file reaches as far as formations go: exactly `bytes`, or `bytes` or more.
struct FileReach
{
    int bytes = 0;
    bool orMore = false;
};

/// What tacdump reports of one tactics file: the reads of some areas and how far it reaches.
struct TacticsDump
{
    FileReach reach;
    std::vector<AreaReads> areas;

    int playerBytes() const;
    /// Player bytes that lie beyond the end of the file.
    int beyondEnd() const;
    /// Player bytes whose codes name no cell.
    int noCell() const;

    static TacticsDump read(const tactics::TacticsFile &file,
                            const std::vector<tactics::AreaNumber> &areas);
};

/// The cell a code names, its column and row (from the left and from the top), and where the
/// marker of a player standing there goes.
struct CellPlace
{
    tactics::CellIndex cell = 0;
    int column = 0;
    int row = 0;
    tactics::Point marker;
};

/// Nothing for a code that names no cell.
std::optional<CellPlace> cellPlace(tactics::CellCode code);

/// The ten one-byte reads of a formation, player by player, keeping which bytes the file lacks.
AreaReads readArea(const tactics::TacticsFile &file, tactics::AreaNumber area);

/// Finds how far the file reaches by reading single bytes, never its length.
FileReach readReach(const tactics::TacticsFile &file);
