#pragma once

#include "tactics/types.h"

#include <optional>

namespace tactics {

/// Which third of the pitch's width a cell lies in, as the team sees it attacking up the screen.
enum class Flank { Left, Centre, Right };

/// Where a team's own goal is: at the bottom of the pitch.
enum class PitchHalf { Own, Other };

/// A cell's place as a user reads it: column and row counted from 1 at the top left, as on
/// the screen, with its flank and half.
struct CellPlace
{
    int column = 0;
    int row = 0;
    Flank flank = Flank::Centre;
    PitchHalf half = PitchHalf::Own;
    friend bool operator==(const CellPlace &, const CellPlace &) = default;
};

CellPlace placeOfCell(CellIndex cell);

/// The place of the cell that `code` names; nothing for a code that names none.
std::optional<CellPlace> placeOfCode(CellCode code);

} // namespace tactics
