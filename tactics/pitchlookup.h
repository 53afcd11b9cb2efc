#pragma once

#include "tactics/pitchgeometry.h"
#include "tactics/types.h"

#include <optional>

namespace tactics {

/// The cell in `column` (0 at the left) and `row` (0 at the top).
CellIndex cellAt(int column, int row);

/// The code that names a cell: the reverse of CellOfCode.
CellCode codeOfCell(CellIndex cell);

/// The ball area whose hot zone holds `point`, the zones taken in the viewer's item order
/// (where areas 11 and 12 overlap, 12); nothing outside every zone.
std::optional<AreaNumber> areaUnder(Point point);

/// The code of the cell under `point`. Inside the field of play a point beside the cells
/// (near a touchline) takes the nearest cell; outside it there is none.
std::optional<CellCode> codeUnder(Point point);

/// The area next to `area` on the screen, `dx` columns to the right and `dy` rows down;
/// nothing past the edge of the grid.
std::optional<AreaNumber> neighbourArea(AreaNumber area, int dx, int dy);

/// The same for cells: nothing past the edge, nor for a code that names no cell.
std::optional<CellCode> neighbourCode(CellCode code, int dx, int dy);

} // namespace tactics
