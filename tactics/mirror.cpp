#include "mirror.h"

#include "pitchgeometry.h"

namespace tactics {

namespace {

constexpr int areaColumns = 5;
constexpr int middleAreaColumn = 2;
constexpr int middleCellColumn = 7;
constexpr int lastCellColumn = 14;

/// Columns counted from the right, as codes and area numbers count them.
int areaColumnFromRight(AreaNumber area)
{
    return (area - 1) % areaColumns;
}

int cellColumnFromRight(CellCode code)
{
    return code >> 4;
}

bool inCellHalf(CellCode code, Half half)
{
    if (!CellOfCode(code)) {
        return false;
    }
    const int column = cellColumnFromRight(code);
    return half == Half::Right ? column < middleCellColumn : column > middleCellColumn;
}

void append(TacticEdit &edit, const TacticEdit &more)
{
    edit.changes.insert(edit.changes.end(), more.changes.begin(), more.changes.end());
}

} // namespace

CellCode mirroredCode(CellCode code)
{
    if (!CellOfCode(code)) {
        return code;
    }
    const int column = lastCellColumn - cellColumnFromRight(code);
    return static_cast<CellCode>((column << 4) | (code & 0x0F));
}

AreaNumber mirroredArea(AreaNumber area)
{
    const int row = (area - 1) / areaColumns;
    const int column = areaColumns - 1 - areaColumnFromRight(area);
    return static_cast<AreaNumber>(areaColumns * row + column + 1);
}

bool inHalf(AreaNumber area, Half half)
{
    const int column = areaColumnFromRight(area);
    return half == Half::Right ? column < middleAreaColumn : column > middleAreaColumn;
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
        if (cellColumnFromRight(code) == middleCellColumn) {
            partners.of[player - 1] = player;
            continue;
        }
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

TacticEdit makeSymmetricEdit(const Tactic &tactic, const Partners &partners, Half kept)
{
    const AreaCodes centre = tactic.codes(partnerArea);
    TacticEdit edit;
    for (int area = 1; area <= areaCount; ++area) {
        if (inHalf(area, kept)) {
            append(edit, mirrorToOppositeEdit(tactic, partners, area));
            continue;
        }
        if (areaColumnFromRight(area) != middleAreaColumn) {
            continue;
        }
        AreaCodes codes = tactic.codes(area);
        for (PlayerNumber player = 1; player <= playerCount; ++player) {
            const PlayerNumber partner = partners.of[player - 1].value();
            if (partner != player && inCellHalf(centre[player - 1], kept)) {
                codes[partner - 1] = mirroredCode(codes[player - 1]);
            }
        }
        append(edit, setCodesEdit(tactic, area, codes));
    }
    return edit;
}

} // namespace tactics
