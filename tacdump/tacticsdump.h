#pragma once

#include "tactics/formation.h"
#include "tactics/tacticsfile.h"
#include "tactics/types.h"

#include <system_error>
#include <vector>

/// The ten players' bytes of one area.
struct AreaReads
{
    tactics::AreaNumber area = 0;
    tactics::Formation players {};
};

/// How far a file reaches as far as formations go, found by reading it, never by asking its
/// length: exactly `bytes`, or `bytes` or more.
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
    /// The system's error when a read failed; a byte beyond the end is no error.
    std::error_code readError;

    int playerBytes() const;
    /// Player bytes that the file does not give.
    int beyondEnd() const;
    /// Player bytes whose codes name no cell.
    int noCell() const;

    /// Reads the file's player bytes at once and takes the areas' formations from them.
    static TacticsDump read(const tactics::TacticsFile &file,
                            const std::vector<tactics::AreaNumber> &areas);
};
