#include "tactics/fillin.h"

#include "tactics/areablend.h"
#include "tactics/cellplace.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace tactics {

namespace {

/// The valid areas among `areas`, each once, in ascending order.
std::vector<AreaNumber> areaSet(std::vector<AreaNumber> areas)
{
    std::erase_if(areas, [](AreaNumber area) { return area < 1 || area > areaCount; });
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

/// Halves go up; the tolerance keeps a half that the division missed by a hair a half.
int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5 + 1e-9));
}

/// The code of the cell `column` from the right and `row` from the bottom, as CellPlace counts.
CellCode codeOfPlace(int column, int row)
{
    column = std::clamp(column, 0, cellColumns - 1);
    row = std::clamp(row, 0, cellRows - 1);
    return codeOfCell(cellAt(cellColumns - 1 - column, cellRows - 1 - row));
}

AreaBlends keyShapes(const Tactic &tactic, const std::vector<AreaNumber> &keys)
{
    AreaBlends shapes;
    for (const AreaNumber key : keys) {
        BlendFormation shape;
        for (PlayerNumber player = 1; player <= playerCount; ++player) {
            if (const auto place = placeOfCode(tactic.code(player, key))) {
                shape[player - 1] = BlendPlace { static_cast<double>(place->column),
                                                 static_cast<double>(place->row) };
            }
        }
        shapes[key - 1] = shape;
    }
    return shapes;
}

/// The row or column of the grid that `targets` is, whole, when it holds two keys or more.
std::optional<std::vector<AreaNumber>> keyedLine(const std::vector<AreaNumber> &targets,
                                                 const std::vector<AreaNumber> &keys)
{
    std::vector<std::vector<AreaNumber>> lines;
    for (int row = 0; row < areaRows; ++row) {
        lines.push_back(areasInRow(row));
    }
    for (int column = 0; column < areaColumns; ++column) {
        lines.push_back(areasInColumn(column));
    }
    for (const std::vector<AreaNumber> &line : lines) {
        std::vector<AreaNumber> sorted = line;
        std::sort(sorted.begin(), sorted.end());
        const auto keysOnLine = std::count_if(line.begin(), line.end(), [&](AreaNumber area) {
            return std::binary_search(keys.begin(), keys.end(), area);
        });
        if (sorted == targets && keysOnLine >= 2) {
            return line;
        }
    }
    return std::nullopt;
}

int squaredDistance(const CellPlace &from, const CellPlace &to)
{
    const int columns = from.column - to.column;
    const int rows = from.row - to.row;
    return columns * columns + rows * rows;
}

/// The free cell nearest to the one `code` names: the least distance, then the lowest code.
CellCode nearestFree(CellCode code, const AreaCodes &taken)
{
    const CellPlace from = *placeOfCode(code);
    CellCode nearest = code;
    int least = INT_MAX;
    for (int candidate = 0; candidate < cellCount; ++candidate) {
        const int distance = squaredDistance(from, *placeOfCode(candidate));
        if (distance < least && std::find(taken.begin(), taken.end(), candidate) == taken.end()) {
            nearest = static_cast<CellCode>(candidate);
            least = distance;
        }
    }
    return nearest;
}

/// Where `player` goes in `area`: the blended cell, or the nearest free one if a teammate
/// already holds it, which is reported.
CellCode placeFree(AreaNumber area, PlayerNumber player, CellCode blended, const AreaCodes &placed,
                   std::vector<SharedCell> &shared)
{
    const auto holder = std::find(placed.begin(), placed.end(), blended);
    if (holder == placed.end()) {
        return blended;
    }
    const CellCode free = nearestFree(blended, placed);
    const auto teammate = static_cast<PlayerNumber>(holder - placed.begin() + 1);
    shared.push_back({ area, player, teammate, blended, free });
    return free;
}

// Players who keep their places hold their cells first, so that only blended players move.
void fillArea(const Tactic &tactic, const BlendFormation &shape, AreaNumber area, FillIn &fill)
{
    std::array<std::optional<CellCode>, playerCount> blended;
    AreaCodes placed;
    placed.fill(noPlace);
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        if (const auto &spot = shape[player - 1]) {
            blended[player - 1] = codeOfPlace(roundHalfUp(spot->column), roundHalfUp(spot->row));
        } else {
            placed[player - 1] = tactic.code(player, area);
        }
    }
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        if (const auto code = blended[player - 1]) {
            placed[player - 1] = placeFree(area, player, *code, placed, fill.shared);
        }
    }
    const TacticEdit edit = setCodesEdit(tactic, area, placed);
    fill.edit.changes.insert(fill.edit.changes.end(), edit.changes.begin(), edit.changes.end());
    fill.filled.push_back(area);
}

} // namespace

FillIn fillInEdit(const Tactic &tactic, const std::vector<AreaNumber> &keys,
                  const std::vector<AreaNumber> &targets)
{
    const std::vector<AreaNumber> keySet = areaSet(keys);
    const std::vector<AreaNumber> targetSet = areaSet(targets);
    FillIn fill;
    if (keySet.empty()) {
        return fill;
    }
    const AreaBlends known = keyShapes(tactic, keySet);
    const auto line = keyedLine(targetSet, keySet);
    const AreaBlends shapes = line ? blendLine(known, *line) : blendAreas(known);
    for (const AreaNumber area : targetSet) {
        if (!std::binary_search(keySet.begin(), keySet.end(), area) && shapes[area - 1]) {
            fillArea(tactic, *shapes[area - 1], area, fill);
        }
    }
    return fill;
}

} // namespace tactics
