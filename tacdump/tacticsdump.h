#pragma once

#include "tactics/formation.h"
#include "tactics/pitchgeometry.h"
#include "tactics/tacticsfile.h"
#include "tactics/types.h"

#include <array>
#include <optional>
#include <vector>

/// The ten players' bytes of one area.
struct AreaReads
{
    tactics::AreaNumber area = 0;
    tactics::Formation players {};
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
    /// Player bytes that the file does not give.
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

/// Finds how far the file reaches by reading single bytes, never its length.
FileReach readReach(const tactics::TacticsFile &file);
