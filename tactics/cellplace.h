#pragma once

#include "tactics/types.h"

#include <optional>

namespace tactics {

/// Which third of the pitch's width a cell lies in, as the team sees it attacking up the screen.
enum class Flank { Left, Centre, Right };

/// Where a team's own goal is: at the bottom of the pitch.
enum class PitchHalf { Own, Other };

/// A cell's place as a user reads it, with its flank and half. Column and row are counted as
/// the cell code's own digits: columns from the right (0 to 14), rows from the bottom goal line
/// (0 to 15), so that the words and the hex code beside them agree.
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
