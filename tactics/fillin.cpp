#include "tactics/fillin.h"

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

double areaDistance(AreaNumber from, AreaNumber to)
{
    return std::hypot(areaRow(from) - areaRow(to), areaColumn(from) - areaColumn(to));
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

/// A key area's places, read once for all the areas filled from it.
struct KeyFormation
{
    AreaNumber area;
    std::array<std::optional<CellPlace>, playerCount> places;
};

std::vector<KeyFormation> keyFormations(const Tactic &tactic, const std::vector<AreaNumber> &keys)
{
    std::vector<KeyFormation> formations;
    for (const AreaNumber key : keys) {
        KeyFormation formation { key, {} };
        for (PlayerNumber player = 1; player <= playerCount; ++player) {
            formation.places[player - 1] = placeOfCode(tactic.code(player, key));
        }
        formations.push_back(formation);
    }
    return formations;
}

// Weights of 1 / distance make the places between two key areas an even progression, as a
// coach would draw it; 1 / distance² would hold each player near the nearer key area.
std::vector<double> keyWeights(const std::vector<KeyFormation> &keys, AreaNumber area)
{
    std::vector<double> weights;
    for (const KeyFormation &key : keys) {
        weights.push_back(1.0 / areaDistance(key.area, area));
    }
    return weights;
}

std::optional<CellCode> blendedCode(const std::vector<KeyFormation> &keys,
                                    const std::vector<double> &weights, PlayerNumber player)
{
    double total = 0, column = 0, row = 0;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (const auto &place = keys[index].places[player - 1]) {
            total += weights[index];
            column += weights[index] * place->column;
            row += weights[index] * place->row;
        }
    }
    if (total == 0) {
        return std::nullopt;
    }
    return codeOfPlace(roundHalfUp(column / total), roundHalfUp(row / total));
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
void fillArea(const Tactic &tactic, const std::vector<KeyFormation> &keys, AreaNumber area,
              FillIn &fill)
{
    const std::vector<double> weights = keyWeights(keys, area);
    std::array<std::optional<CellCode>, playerCount> blended;
    AreaCodes placed;
    placed.fill(noPlace);
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        blended[player - 1] = blendedCode(keys, weights, player);
        if (!blended[player - 1]) {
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
    FillIn fill;
    if (keySet.empty()) {
        return fill;
    }
    const std::vector<KeyFormation> formations = keyFormations(tactic, keySet);
    for (const AreaNumber area : areaSet(targets)) {
        if (!std::binary_search(keySet.begin(), keySet.end(), area)) {
            fillArea(tactic, formations, area, fill);
        }
    }
    return fill;
}

std::vector<AreaNumber> allAreas()
{
    std::vector<AreaNumber> areas;
    for (int area = 1; area <= areaCount; ++area) {
        areas.push_back(static_cast<AreaNumber>(area));
    }
    return areas;
}

std::vector<AreaNumber> areasInRow(int row)
{
    std::vector<AreaNumber> areas;
    for (int column = 0; row >= 0 && row < areaRows && column < areaColumns; ++column) {
        areas.push_back(areaAt(row, column));
    }
    return areas;
}

std::vector<AreaNumber> areasInColumn(int column)
{
    std::vector<AreaNumber> areas;
    for (int row = 0; column >= 0 && column < areaColumns && row < areaRows; ++row) {
        areas.push_back(areaAt(row, column));
    }
    return areas;
}

} // namespace tactics
