/*
 * Mirrors formations across the pitch's middle column. findPartners pairs players by their places
 * in the centre area, and each reflection gives every player his partner's place flipped left to
 * right, so the shape is kept with the roles swapped. The edits need a partner for every player.
 * makeSymmetricEdit chooses, for each requested area, the area it is written from, and joins the
 * resulting edits into one.
 */
#include "tactics/mirror.h"

#include "tactics/pitchlookup.h"

#include <set>

namespace tactics {

namespace {

// With five area columns and fifteen cell columns, the middle ones are 2 and 7, and neither
// belongs to a side.
constexpr int middleAreaColumn = areaColumns / 2;
constexpr int middleCellColumn = cellColumns / 2;

/// The cell's column, 0 at the left; nothing for a code that names no cell.
std::optional<int> codeColumn(CellCode code)
{
    const auto cell = CellOfCode(code);
    return cell ? std::optional<int>(cellColumn(*cell)) : std::nullopt;
}

bool onCellSide(CellCode code, Side side)
{
    const auto column = codeColumn(code);
    if (!column) {
        return false;
    }
    return side == Side::Left ? *column < middleCellColumn : *column > middleCellColumn;
}

void append(TacticEdit &edit, const TacticEdit &more)
{
    edit.changes.insert(edit.changes.end(), more.changes.begin(), more.changes.end());
}

/// A middle-column area made symmetric in itself: each player whose centre place lies on the
/// kept side gives his partner the mirrored place.
AreaCodes middleSymmetricCodes(const Tactic &tactic, const Partners &partners, Side kept,
                               AreaNumber area)
{
    // Sides are judged by the places in the centre area, where the partners were found, not by
    // this area's own places.
    const AreaCodes centre = tactic.codes(partnerArea);
    AreaCodes codes = tactic.codes(area);
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        // value() throws std::bad_optional_access for a player without a partner.
        const PlayerNumber partner = partners.of[player - 1].value();
        if (partner != player && onCellSide(centre[player - 1], kept)) {
            codes[partner - 1] = mirroredCode(codes[player - 1]);
        }
    }
    return codes;
}

} // namespace

CellCode mirroredCode(CellCode code)
{
    const auto cell = CellOfCode(code);
    if (!cell) {
        return code;
    }
    // Only the column flips and the row is kept: column 3 becomes 11, and column 7 stays where it
    // is.
    return codeOfCell(cellAt(cellColumns - 1 - cellColumn(*cell), cellRow(*cell)));
}

AreaNumber mirroredArea(AreaNumber area)
{
    return areaAt(areaRow(area), areaColumns - 1 - areaColumn(area));
}

bool onSide(AreaNumber area, Side side)
{
    const int column = areaColumn(area);
    return side == Side::Left ? column < middleAreaColumn : column > middleAreaColumn;
}

std::vector<PlayerNumber> Partners::unpaired() const
{
    std::vector<PlayerNumber> players;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        if (!of[player - 1]) {
            players.push_back(player);
        }
    }
    return players;
}

Partners findPartners(const Tactic &tactic)
{
    const AreaCodes centre = tactic.codes(partnerArea);
    Partners partners;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        const CellCode code = centre[player - 1];
        if (partners.of[player - 1] || !CellOfCode(code)) {
            continue;
        }
        if (codeColumn(code) == middleCellColumn) {
            partners.of[player - 1] = player;
            continue;
        }
        // Only later players are searched, since an earlier player who is still free has already
        // looked for this place. With player 2 in column 3 and player 6 in column 11 of the same
        // row, the two pair.
        for (PlayerNumber other = player + 1; other <= playerCount; ++other) {
            if (!partners.of[other - 1] && centre[other - 1] == mirroredCode(code)) {
                partners.of[player - 1] = other;
                partners.of[other - 1] = player;
                break;
            }
        }
    }
    return partners;
}

AreaCodes reflectedCodes(const Tactic &tactic, const Partners &partners, AreaNumber area)
{
    const AreaCodes codes = tactic.codes(area);
    AreaCodes reflected {};
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        const PlayerNumber partner = partners.of[player - 1].value();
        // A player who is his own partner takes his own place, mirrored.
        reflected[player - 1] = mirroredCode(codes[partner - 1]);
    }
    return reflected;
}

TacticEdit mirrorFormationEdit(const Tactic &tactic, const Partners &partners, AreaNumber area)
{
    return setCodesEdit(tactic, area, reflectedCodes(tactic, partners, area));
}

TacticEdit mirrorToOppositeEdit(const Tactic &tactic, const Partners &partners, AreaNumber area)
{
    return setCodesEdit(tactic, mirroredArea(area), reflectedCodes(tactic, partners, area));
}

TacticEdit makeSymmetricEdit(const Tactic &tactic, const Partners &partners, Side kept)
{
    std::vector<AreaNumber> areas;
    for (int area = 1; area <= areaCount; ++area) {
        areas.push_back(area);
    }
    return makeSymmetricEdit(tactic, partners, kept, areas);
}

TacticEdit makeSymmetricEdit(const Tactic &tactic, const Partners &partners, Side kept,
                             const std::vector<AreaNumber> &areas)
{
    // Each pair once, through the area it is written from.
    std::set<AreaNumber> sources;
    for (const AreaNumber area : areas) {
        // With Left kept, area 1 (column 4) and area 5 (column 0) both give source 5, so area 1 is
        // written only once.
        sources.insert(
            onSide(area, kept) || areaColumn(area) == middleAreaColumn ? area : mirroredArea(area));
    }
    TacticEdit edit;
    for (const AreaNumber area : sources) {
        // Each edit is built from the unedited tactic and writes a different area: a kept-side
        // source writes only its opposite, and a middle source writes only itself.
        append(
            edit,
            onSide(area, kept)
                ? mirrorToOppositeEdit(tactic, partners, area)
                : setCodesEdit(tactic, area, middleSymmetricCodes(tactic, partners, kept, area)));
    }
    return edit;
}

} // namespace tactics
