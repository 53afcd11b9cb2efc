/*
 * Checks that playSteps turns a path of area numbers into one step per visited area, each carrying
 * that area's ten player codes. It uses a tactic whose areas all hold different sets of codes, so
 * a step that copied the wrong area would fail. Paths come either from columnPath or from a
 * clicked list. The cases expect repeated consecutive clicks and numbers outside 1 to 35 to be
 * dropped, and a column past the last to give no steps. thereAndBack is checked on its own at the
 * end.
 */
#include "tactics/playpath.h"

#include <gtest/gtest.h>

using namespace tactics;

namespace {

// Player p's code in area a; every area's formation differs from every other's.
CellCode codeOf(int player, int area)
{
    // Single codes can repeat across areas: area 1 player 7 and area 2 player 1 both give 13.
    // Player 1's code 6a+1 differs in every area, though, so no two areas share all ten. The
    // largest value, 35*6+10 = 220, stays below 240.
    return static_cast<CellCode>((area * 6 + player) % 240);
}

Tactic numbered()
{
    // 359 bytes is the smallest size that holds every player's byte for all 35 areas.
    Tactic tactic(std::vector<std::uint8_t>(359, 0));
    for (int area = 1; area <= 35; ++area) {
        for (int player = 1; player <= 10; ++player) {
            tactic.setCode(player, area, codeOf(player, area));
        }
    }
    return tactic;
}

// PrintTo is declared before the struct so that googletest prints a parameter by its name instead
// of dumping its bytes.
struct PathCase;
void PrintTo(const PathCase &c, std::ostream *os);

struct PathCase
{
    const char *name;
    /// A column to play (0 at the left), or -1 for `clicked`.
    int column;
    std::vector<AreaNumber> clicked;
    std::vector<int> areas;
};

void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlayPathTest : public testing::TestWithParam<PathCase>
{
};

TEST_P(PlayPathTest, stepsFollowThePath)
{
    const PathCase &c = GetParam();
    // A column of -1 selects the clicked list as the path. Any other value asks columnPath, which
    // gives nothing for 5.
    const std::vector<AreaNumber> path = c.column >= 0 ? columnPath(c.column) : c.clicked;
    const std::vector<PlayStep> steps = playSteps(numbered(), path);
    // ASSERT rather than EXPECT, so the loop below never indexes past either vector.
    ASSERT_EQ(steps.size(), c.areas.size());
    for (std::size_t index = 0; index < steps.size(); ++index) {
        EXPECT_EQ(steps[index].area, c.areas[index]) << "step " << index;
        for (int player = 1; player <= 10; ++player) {
            EXPECT_EQ(steps[index].codes[player - 1], codeOf(player, c.areas[index]))
                << "step " << index << ", player " << player;
        }
    }
}

// Area 1 is at the bottom right; the top row holds 31 to 35.
INSTANTIATE_TEST_SUITE_P(
    Paths, PlayPathTest,
    testing::Values(PathCase { "leftColumn", 0, {}, { 5, 10, 15, 20, 25, 30, 35 } },
                    PathCase { "middleColumn", 2, {}, { 3, 8, 13, 18, 23, 28, 33 } },
                    PathCase { "rightColumn", 4, {}, { 1, 6, 11, 16, 21, 26, 31 } },
                    PathCase { "noSuchColumn", 5, {}, {} },
                    PathCase { "clicked", -1, { 18, 19, 24, 29 }, { 18, 19, 24, 29 } },
                    PathCase { "clickedTwiceInARow", -1, { 18, 18, 13, 18 }, { 18, 13, 18 } },
                    PathCase { "clickedOffThePitch", -1, { 0, 12, 36, 255, 7 }, { 12, 7 } }),
    [](const testing::TestParamInfo<PathCase> &info) { return std::string(info.param.name); });

} // namespace

TEST(ThereAndBack, TurnsAtTheEndAndEndsWhereItBegan)
{
    // The last area is not repeated at the turn, so three areas give five, two give three and none
    // give none.
    EXPECT_EQ(thereAndBack({ 3, 8, 13 }), (std::vector<AreaNumber> { 3, 8, 13, 8, 3 }));
    EXPECT_EQ(thereAndBack({ 18, 23 }), (std::vector<AreaNumber> { 18, 23, 18 }));
    EXPECT_EQ(thereAndBack({}), std::vector<AreaNumber> {});
}
