#pragma once

#include "tactics/pitchgeometry.h"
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

/// Every formation of the areas in `targets` blended from those of the `keys` areas, each from
/// the key areas around it, never from one beyond a nearer key. A column's places between two of
/// its keys are linear between them; between columns, each area's come from the corners of the
/// triangle of known areas that holds it (Delaunay, barycentric weights), so that keys that form
/// a grid blend bilinearly. Beyond the last key of a column, then of a row, an area takes the
/// nearest one's formation, shifted on as the team moves between that one and the next. When
/// `targets` is one whole row or column with two keys or more, it blends from those alone.
/// Places round to the nearest cell, halves up (leftwards and up the pitch). Key areas and areas
/// not asked for never change; numbers outside 1 to 35 are ignored. A player with no place in the
/// keys an area blends from keeps what he has; one who lands on a teammate's cell moves to the
/// nearest free one (nearest by distance, then lowest code). With one key area every filled area
/// takes its formation; with none, nothing is filled.
FillIn fillInEdit(const Tactic &tactic, const std::vector<AreaNumber> &keys,
                  const std::vector<AreaNumber> &targets);

} // namespace tactics
