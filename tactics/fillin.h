#pragma once

#include "tactics/tactic.h"
#include "tactics/tacticedit.h"
#include "tactics/types.h"

#include <vector>

namespace tactics {

/// A player whose blended cell a teammate already held in that area, and where he went.
struct SharedCell
{
    AreaNumber area = 0;
    PlayerNumber player = 0;
    /// The teammate who kept the cell: an earlier player, or one who kept his own place.
    PlayerNumber teammate = 0;
    CellCode blended = 0;
    /// The nearest free cell, taken instead.
    CellCode placed = 0;

    friend bool operator==(const SharedCell &, const SharedCell &) = default;
};

/// What Fill In does: the byte changes, as one edit, and what to tell the user.
struct FillIn
{
    TacticEdit edit;
    /// The areas given a formation, in ascending order: those asked for that are not key areas.
    std::vector<AreaNumber> filled;
    /// The players moved off a teammate's cell, by area and then player.
    std::vector<SharedCell> shared;
};

/// Every formation of the areas in `targets` blended from those of the `keys` areas. Each
/// player's place is the mean of his places in the key areas, weighted by 1 / distance between
/// the ball areas (in areas, centre to centre), rounded to the nearest cell, halves up (leftwards
/// and up the pitch). Key areas and areas not asked for never change; numbers outside 1 to 35 are
/// ignored. A player with no place in any key area keeps what he has; one who lands on a teammate's
/// cell moves to the nearest free one (nearest by distance, then lowest code). With one key
/// area every filled area takes its formation; with none, nothing is filled.
FillIn fillInEdit(const Tactic &tactic, const std::vector<AreaNumber> &keys,
                  const std::vector<AreaNumber> &targets);

/// The 35 areas, for filling the whole pitch.
std::vector<AreaNumber> allAreas();
/// The areas of one row of the grid, 0 at the top.
std::vector<AreaNumber> areasInRow(int row);
/// The areas of one column of the grid, 0 at the left.
std::vector<AreaNumber> areasInColumn(int column);

} // namespace tactics
