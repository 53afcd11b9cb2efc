#include "tools/samples/placement.h"
#include "tactics/formation.h"
#include "tactics/pitchgeometry.h"

#include <algorithm>
#include <cmath>

namespace samples {

namespace {

// The row of the cell under the centre of the ball's area.
int ballCellRow(tactics::AreaNumber area)
{
    const tactics::Rect rect = tactics::AreaRect(area);
    const tactics::Point centre { rect.left + rect.width / 2, rect.top + rect.height / 2 };
    for (tactics::CellIndex cell = 0; cell < tactics::cellCount; ++cell) {
        if (tactics::CellRect(cell).contains(centre)) {
            return tactics::cellRows - 1 - tactics::cellRow(cell);
        }
    }
    return 0;
}

} // namespace

tactics::CellCode playerCell(const FormationPlan &plan, tactics::PlayerNumber player,
                             tactics::AreaNumber area)
{
    const int ballRow = tactics::areaRows - 1 - tactics::areaRow(area);
    // -2 with the ball by the right touchline, 2 by the left.
    const int ballColumn = tactics::areaColumns / 2 - tactics::areaColumn(area);
    const PlayerPlan &who = plan.players[player - 1];
    const Line &line = plan.lines[who.line];
    const double offCentre
        = (who.column - centreColumn) * plan.width[ballRow] + line.follow * ballColumn;
    // Rounded away from the centre on both sides, so that the two flanks mirror each other.
    const int column
        = std::clamp(centreColumn + static_cast<int>(std::lround(offCentre)), 0, lastColumn);
    int row = line.rows[ballRow] + who.ahead;
    const bool onHisFlank = (who.column < centreColumn && ballColumn == -tactics::areaColumns / 2)
        || (who.column > centreColumn && ballColumn == tactics::areaColumns / 2);
    if (onHisFlank && who.wide > 0) {
        row = std::max(row, std::min(row + who.wide, ballCellRow(area)));
    }
    return static_cast<tactics::CellCode>(column << 4 | row);
}

std::vector<std::uint8_t> tacticsBytes(const FormationPlan &plan)
{
    // Up to the last byte that a formation reads.
    std::vector<std::uint8_t> bytes(
        tactics::PlayerBytePos(tactics::playerCount, tactics::areaCount), 0);
    for (tactics::PlayerNumber player = 1; player <= tactics::playerCount; ++player) {
        for (int area = 1; area <= tactics::areaCount; ++area) {
            const auto areaNumber = static_cast<tactics::AreaNumber>(area);
            bytes[tactics::PlayerBytePos(player, areaNumber) - 1]
                = playerCell(plan, player, areaNumber);
        }
    }
    return bytes;
}

} // namespace samples
