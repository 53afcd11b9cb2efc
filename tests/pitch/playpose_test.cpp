#include "pitch/pitchanimation.h"
#include "pitch/pitchitems.h"

#include <gtest/gtest.h>

using namespace tactics;

namespace {

// A teammate on the same cell stands this far to the left of the one after him.
constexpr int sharingStep = 12;

/// Every player on a cell of his own in the rightmost column but for the ones `placed`.
PlayStep step(AreaNumber area, std::initializer_list<std::pair<int, CellCode>> placed)
{
    PlayStep step { area, {} };
    for (int player = 1; player <= playerCount; ++player) {
        step.codes[player - 1] = CellCode(player);
    }
    for (const auto &[player, code] : placed) {
        step.codes[player - 1] = code;
    }
    return step;
}

} // namespace

TEST(PlayPose, MarkersEaseFromOneFormationToTheNext)
{
    // Player 4 from column 13 to column 3 of row 7, counted from the right: 10 cells to the right.
    const std::vector<PlayStep> steps = { step(18, { { 4, 0xD7 } }), step(23, { { 4, 0x37 } }) };
    const QPoint from = markerPlace(0xD7), to = markerPlace(0x37);
    ASSERT_EQ(from.y(), to.y());
    const int width = to.x() - from.x();
    ASSERT_GT(width, 100);
    const struct
    {
        double fraction;
        double eased; // 3f² − 2f³, worked out by hand
    } cases[] = { { 0, 0 }, { 0.1, 0.028 }, { 0.3, 0.216 }, { 0.5, 0.5 }, { 0.8, 0.896 } };
    for (const auto &c : cases) {
        const QPoint at = playPose(steps, 0, c.fraction)[3];
        EXPECT_EQ(at, QPoint(from.x() + qRound(width * c.eased), from.y())) << c.fraction;
    }
    EXPECT_EQ(playPose(steps, 1, 0)[3], to);
}

TEST(PlayPose, TeammatesOnOneCellStandApartAllTheWay)
{
    // Players 3 and 10 share a cell in both areas; 10, drawn in front, keeps it.
    const std::vector<PlayStep> steps
        = { step(18, { { 3, 0x55 }, { 10, 0x55 } }), step(23, { { 3, 0x55 }, { 10, 0x55 } }) };
    const QPoint cell = markerPlace(0x55);
    for (const double fraction : { 0.0, 0.5 }) {
        const MarkerOrigins pose = playPose(steps, 0, fraction);
        EXPECT_EQ(pose[9], cell) << fraction;
        EXPECT_EQ(pose[2], cell - QPoint(sharingStep, 0)) << fraction;
    }
}

TEST(PlayPose, AMoverOntoATeammatesCellStepsAsideAsHeComes)
{
    // Player 3 comes onto player 10's cell, four cells to the right of his own.
    const std::vector<PlayStep> steps
        = { step(18, { { 3, 0x95 }, { 10, 0x55 } }), step(23, { { 3, 0x55 }, { 10, 0x55 } }) };
    const QPoint from = markerPlace(0x95), to = markerPlace(0x55) - QPoint(sharingStep, 0);
    EXPECT_EQ(playPose(steps, 0, 0.5)[2], (from + to) / 2);
    EXPECT_EQ(playPose(steps, 1, 0)[2], to);
    EXPECT_EQ(playPose(steps, 1, 0)[9], markerPlace(0x55));
}
