/*
 * Reads a cell's grid column and row, mirrors both so they count from the right and from the
 * bottom, and sorts the unmirrored column into thirds and the unmirrored row into halves.
 */
#include "tactics/cellplace.h"

#include "tactics/pitchgeometry.h"

namespace tactics {

namespace {

constexpr int flankWidth = cellColumns / 3;

} // namespace

CellPlace placeOfCell(CellIndex cell)
{
    const int column = cellColumn(cell);
    const int row = cellRow(cell);
    const Flank flank = column < flankWidth ? Flank::Left
        : column < 2 * flankWidth           ? Flank::Centre
                                            : Flank::Right;
    // The upper half of raw rows, which gets the highest mirrored rows, is the other half.
    const PitchHalf half = row < cellRows / 2 ? PitchHalf::Other : PitchHalf::Own;
    return { cellColumns - 1 - column, cellRows - 1 - row, flank, half };
}

std::optional<CellPlace> placeOfCode(CellCode code)
{
    const auto cell = CellOfCode(code);
    if (!cell) {
        return std::nullopt;
    }
    return placeOfCell(*cell);
}

} // namespace tactics
