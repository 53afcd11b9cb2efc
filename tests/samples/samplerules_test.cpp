/*
 * Reads every committed sample through TacticsFile and ReadFormation into one cell code per player
 * per area, then checks those codes against football rules. Area rules judge one formation for one
 * ball area. Sample rules judge the file itself or how the team moves between areas. Each rule is
 * a name and a plain function that returns an empty string when it holds and a short description
 * of the fault otherwise. Each rule becomes one parameterised test that runs over all seven
 * samples, and a cell code keeps the column in its high four bits and the row in its low four.
 */
#include "tactics/formation.h"
#include "tactics/pitchgeometry.h"
#include "tactics/tacticsfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace tactics;

namespace {

const std::filesystem::path examples = EXAMPLES_DIR;

enum class Line { Back, Middle, Front };
constexpr Line B = Line::Back;
constexpr Line M = Line::Middle;
constexpr Line F = Line::Front;

struct Sample
{
    const char *file = nullptr;
    /// Each player's line, player 1 first; within a line the players run from right to left.
    std::array<Line, playerCount> lines {};
};

// Counting B, M and F gives the formation's name: 442 has four B, four M and two F, while 4231 and
// 4141 put all five of their middle players in M.
const Sample samples[] = {
    { "442.tac", { B, B, B, B, M, M, M, M, F, F } },
    { "433.tac", { B, B, B, B, M, M, M, F, F, F } },
    { "352.tac", { B, B, B, M, M, M, M, M, F, F } },
    { "4231.tac", { B, B, B, B, M, M, M, M, M, F } },
    { "343.tac", { B, B, B, M, M, M, M, F, F, F } },
    { "532.tac", { B, B, B, B, B, M, M, M, F, F } },
    { "4141.tac", { B, B, B, B, M, M, M, M, M, F } },
};

// One row is about 6.5 m and one column about 4.5 m of the pitch.
constexpr int maxBackLineStep = 1;
// Back line at most 9 columns wide, about 40 m.
constexpr int maxBackLineSpan = 9;
// From the deepest player to the furthest forward, between 3 and 7 rows, roughly 20 to 45 m.
constexpr int minDepth = 3;
constexpr int maxDepth = 7;
// Two line mates on one row need column numbers at least two apart, so they never stand on
// neighbouring columns.
constexpr int minLineMateGap = 2;
// Measured in pixels from the centre of a marker to the centre of the ball's area.
constexpr int maxDistanceToBall = 100;

using Team = std::array<CellCode, playerCount>;
using Teams = std::array<Team, areaCount>;

// Code 0x9D is column 9, row 13.
int columnOf(CellCode code)
{
    return code >> 4;
}

int rowOf(CellCode code)
{
    return code & 15;
}

// Areas are numbered from 1 in rows of five: area 18 is ball row 3, ball column 2, and ball row 0
// is the row by our own goal.
int ballRowOf(AreaNumber area)
{
    return (area - 1) / 5;
}

int ballColumnOf(AreaNumber area)
{
    return (area - 1) % 5;
}

// The codes of the players in the given line, in player order, which within a line runs from right
// to left.
std::vector<CellCode> lineOf(const Sample &sample, const Team &team, Line line)
{
    std::vector<CellCode> codes;
    for (int player = 0; player < playerCount; ++player) {
        if (sample.lines[player] == line) {
            codes.push_back(team[player]);
        }
    }
    return codes;
}

std::vector<int> rowsOf(const std::vector<CellCode> &codes)
{
    std::vector<int> rows;
    std::transform(codes.begin(), codes.end(), std::back_inserter(rows), rowOf);
    return rows;
}

std::vector<int> columnsOf(const std::vector<CellCode> &codes)
{
    std::vector<int> columns;
    std::transform(codes.begin(), codes.end(), std::back_inserter(columns), columnOf);
    return columns;
}

// The difference between the highest and the lowest value.
int spread(const std::vector<int> &values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

// Turns a condition into a rule's result: empty when it holds, the description when it does not.
std::string fault(bool holds, const std::string &what)
{
    return holds ? std::string() : what;
}

// Rules that each area's formation keeps; each gives what is wrong, or nothing.
struct AreaRule
{
    const char *name;
    // The lambdas in the table capture nothing, so they convert to this function pointer.
    std::string (*check)(const Sample &, const Team &, AreaNumber);
};

const AreaRule areaRules[] = {
    { "EveryCodeNamesACell",
      [](const Sample &, const Team &team, AreaNumber) {
          // CellOfCode decides which codes are cells; the message names codes from 240 upwards,
          // whose high four bits would give column 15.
          return fault(std::all_of(team.begin(), team.end(),
                                   [](CellCode code) { return CellOfCode(code).has_value(); }),
                       "a code of 240 or more");
      } },
    { "NoTwoPlayersShareACell",
      [](const Sample &, const Team &team, AreaNumber) {
          // Sorting a copy brings equal codes together, so one adjacent_find finds any shared
          // cell.
          Team sorted = team;
          std::sort(sorted.begin(), sorted.end());
          return fault(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(),
                       "two players on one cell");
      } },
    { "BackLineIsLevel",
      [](const Sample &sample, const Team &team, AreaNumber) {
          // With maxBackLineStep at 1, defenders may stand on rows 4 and 5 but not on rows 4 and
          // 6.
          const int step = spread(rowsOf(lineOf(sample, team, B)));
          return fault(step <= maxBackLineStep,
                       "back line spread over " + std::to_string(step) + " rows");
      } },
    { "BackLineIsCompact",
      [](const Sample &sample, const Team &team, AreaNumber) {
          const int span = spread(columnsOf(lineOf(sample, team, B)));
          return fault(span <= maxBackLineSpan,
                       "back line " + std::to_string(span) + " columns wide");
      } },
    { "TeamDepthIsRealistic",
      [](const Sample &, const Team &team, AreaNumber) {
          const int depth = spread(rowsOf({ team.begin(), team.end() }));
          return fault(depth >= minDepth && depth <= maxDepth,
                       "back to front " + std::to_string(depth) + " rows");
      } },
    { "DefendersBehindMidfieldersBehindForwards",
      [](const Sample &sample, const Team &team, AreaNumber) {
          const auto back = rowsOf(lineOf(sample, team, B));
          const auto middle = rowsOf(lineOf(sample, team, M));
          const auto front = rowsOf(lineOf(sample, team, F));
          // Rows grow towards the opponents' goal, so a line's highest row is its front and its
          // lowest row its back.
          const int backTop = *std::max_element(back.begin(), back.end());
          const int middleTop = *std::max_element(middle.begin(), middle.end());
          const int middleBottom = *std::min_element(middle.begin(), middle.end());
          const int frontBottom = *std::min_element(front.begin(), front.end());
          // A wide midfielder may go up level with the forwards, never past them.
          return fault(backTop < middleBottom && backTop < frontBottom && middleTop <= frontBottom,
                       "lines out of order");
      } },
    { "LinesRunFromRightToLeft",
      [](const Sample &sample, const Team &team, AreaNumber) {
          for (const Line line : { B, M, F }) {
              const auto columns = columnsOf(lineOf(sample, team, line));
              // greater_equal finds the first neighbour pair whose column does not rise, so
              // columns must rise strictly in player order; two players on one column fail as
              // well.
              if (std::adjacent_find(columns.begin(), columns.end(), std::greater_equal<int>())
                  != columns.end()) {
                  return std::string("a line's players out of order across the pitch");
              }
          }
          return std::string();
      } },
    { "LineMatesOnOneRowKeepTheirDistance",
      [](const Sample &sample, const Team &team, AreaNumber) {
          for (const Line line : { B, M, F }) {
              const auto codes = lineOf(sample, team, line);
              for (std::size_t i = 0; i < codes.size(); ++i) {
                  for (std::size_t j = i + 1; j < codes.size(); ++j) {
                      // Only players on the same row are compared: columns 5 and 6 on one row
                      // fail, 5 and 7 pass.
                      if (rowOf(codes[i]) == rowOf(codes[j])
                          && std::abs(columnOf(codes[i]) - columnOf(codes[j])) < minLineMateGap) {
                          return std::string("two line mates side by side");
                      }
                  }
              }
          }
          return std::string();
      } },
    { "BackLineStaysBetweenBallAndGoal",
      [](const Sample &sample, const Team &team, AreaNumber area) {
          // By our goal line nobody can be behind the ball.
          if (ballRowOf(area) == 0) {
              return std::string();
          }
          // Every defender's marker must have a y of at least ball.top + ball.height; a smaller y
          // counts as level with or beyond the ball.
          const Rect ball = AreaRect(area);
          for (const CellCode code : lineOf(sample, team, B)) {
              if (MarkerOrigin(code)->y < ball.top + ball.height) {
                  return std::string("a defender level with or beyond the ball");
              }
          }
          return std::string();
      } },
    { "SomeoneIsNearTheBall",
      [](const Sample &, const Team &team, AreaNumber area) {
          const Rect ball = AreaRect(area);
          const int ballX = ball.left + ball.width / 2;
          const int ballY = ball.top + ball.height / 2;
          // Squared distances are compared, so no square root is needed: a marker centre 60 pixels
          // across and 80 along from the ball's centre is exactly 100 away and still counts.
          const bool near = std::any_of(team.begin(), team.end(), [&](CellCode code) {
              const Point marker = *MarkerOrigin(code);
              const int dx = marker.x + markerSize / 2 - ballX;
              const int dy = marker.y + markerSize / 2 - ballY;
              return dx * dx + dy * dy <= maxDistanceToBall * maxDistanceToBall;
          });
          return fault(
              near, "nobody within " + std::to_string(maxDistanceToBall) + " pixels of the ball");
      } },
};

int columnSum(const std::vector<CellCode> &codes)
{
    int sum = 0;
    for (const CellCode code : codes) {
        sum += columnOf(code);
    }
    return sum;
}

int rowSum(const Team &team)
{
    int sum = 0;
    for (const CellCode code : team) {
        sum += rowOf(code);
    }
    return sum;
}

// The inverse of ballRowOf and ballColumnOf: areaAt(3, 2) is 18.
AreaNumber areaAt(int ballRow, int ballColumn)
{
    return static_cast<AreaNumber>(5 * ballRow + ballColumn + 1);
}

// Rules over a whole sample: its file and how its team moves from area to area.
struct SampleRule
{
    const char *name;
    std::string (*check)(const Sample &, const Teams &);
};

const SampleRule sampleRules[] = {
    { "FileHasTheViewersLayout",
      [](const Sample &sample, const Teams &) {
          const auto path = examples / sample.file;
          // 359 bytes, the size the generator test also demands of every sample it writes.
          if (std::filesystem::file_size(path) != 359) {
              return std::string("not 359 bytes long");
          }
          TacticsFile file;
          // Open gives a nonzero result when it fails.
          if (file.Open(path.string())) {
              return std::string("cannot be opened");
          }
          // The bytes at positions 1 to 9 must all be zero.
          for (FilePosition position = 1; position <= 9; ++position) {
              if (file.ReadByteAt(position) != 0) {
                  return "byte " + std::to_string(position) + " is not zero";
              }
          }
          return std::string();
      } },
    { "EveryLineShiftsAcrossTowardsTheBall",
      [](const Sample &sample, const Teams &teams) {
          for (const Line line : { B, M, F }) {
              // For each of the seven ball rows, moving the ball one column must strictly raise
              // the sum of the line's columns, e.g. from area 1 to area 2 in ball row 0; a sum
              // lets the line count as shifting even if one player stays put.
              for (int ballRow = 0; ballRow < 7; ++ballRow) {
                  for (int column = 1; column < 5; ++column) {
                      const AreaNumber nearer = areaAt(ballRow, column - 1);
                      const AreaNumber area = areaAt(ballRow, column);
                      if (columnSum(lineOf(sample, teams[area - 1], line))
                          <= columnSum(lineOf(sample, teams[nearer - 1], line))) {
                          return "a line stays put from area " + std::to_string(nearer)
                              + " to area " + std::to_string(area);
                      }
                  }
              }
          }
          return std::string();
      } },
    { "TeamMovesUpAndDownWithTheBall",
      [](const Sample &, const Teams &teams) {
          for (int column = 0; column < 5; ++column) {
              // Each ball row from 1 to 6 is compared with the row below in the same column: area
              // 6 against area 1, up to area 31 against area 26.
              for (int ballRow = 1; ballRow < 7; ++ballRow) {
                  const AreaNumber lower = areaAt(ballRow - 1, column);
                  const AreaNumber area = areaAt(ballRow, column);
                  if (rowSum(teams[area - 1]) <= rowSum(teams[lower - 1])) {
                      return "the team stays put from area " + std::to_string(lower) + " to area "
                          + std::to_string(area);
                  }
              }
          }
          return std::string();
      } },
    { "NoPlayerDropsAsTheBallGoesUp",
      [](const Sample &, const Teams &teams) {
          for (int column = 0; column < 5; ++column) {
              for (int ballRow = 1; ballRow < 7; ++ballRow) {
                  const AreaNumber lower = areaAt(ballRow - 1, column);
                  const AreaNumber area = areaAt(ballRow, column);
                  for (int player = 0; player < playerCount; ++player) {
                      // Unlike the row sum above, this holds for each player on his own, and
                      // staying on the same row is allowed.
                      if (rowOf(teams[area - 1][player]) < rowOf(teams[lower - 1][player])) {
                          return "player " + std::to_string(player + 1) + " drops from area "
                              + std::to_string(lower) + " to area " + std::to_string(area);
                      }
                  }
              }
          }
          return std::string();
      } },
    { "FlanksMirrorEachOther",
      [](const Sample &, const Teams &teams) {
          for (int area = 1; area <= areaCount; ++area) {
              const auto a = static_cast<AreaNumber>(area);
              // The mirror area keeps the ball row and turns ball column c into 4 - c: area 1
              // mirrors area 5, and area 18 mirrors itself.
              const AreaNumber mirror = areaAt(ballRowOf(a), 4 - ballColumnOf(a));
              std::vector<int> mirrored;
              std::vector<int> there;
              for (int player = 0; player < playerCount; ++player) {
                  const CellCode code = teams[area - 1][player];
                  // A code is mirrored by turning its column c into 14 - c and keeping its row:
                  // 0x25 becomes 0xC5.
                  mirrored.push_back((14 - columnOf(code)) << 4 | rowOf(code));
                  there.push_back(teams[mirror - 1][player]);
              }
              // Sorting compares only the occupied cells, so two players may trade places between
              // the flanks.
              std::sort(mirrored.begin(), mirrored.end());
              std::sort(there.begin(), there.end());
              if (mirrored != there) {
                  return "area " + std::to_string(area) + " is not the mirror image of area "
                      + std::to_string(mirror);
              }
          }
          return std::string();
      } },
};

// Every formation of a sample, read as the viewer reads them.
std::optional<Teams> readTeams(const Sample &sample)
{
    // Gives nullopt when the file cannot be opened or any area's formation is incomplete;
    // otherwise each player's code is taken as read.
    TacticsFile file;
    if (file.Open((examples / sample.file).string())) {
        return std::nullopt;
    }
    Teams teams;
    for (int area = 1; area <= areaCount; ++area) {
        const Formation formation = ReadFormation(file, static_cast<AreaNumber>(area));
        if (!isComplete(formation)) {
            return std::nullopt;
        }
        for (int player = 0; player < playerCount; ++player) {
            teams[area - 1][player] = *formation[player].code;
        }
    }
    return teams;
}

// gtest prints a parameter through PrintTo, so a failure shows the rule's name instead of its raw
// bytes.
void PrintTo(const AreaRule &rule, std::ostream *out)
{
    *out << rule.name;
}

void PrintTo(const SampleRule &rule, std::ostream *out)
{
    *out << rule.name;
}

// Names each test after its rule, e.g. SampleRules/EveryArea.Holds/BackLineIsLevel; gtest accepts
// only letters, digits and underscores here, and the rule names keep to them.
template<typename Rule>
std::string ruleName(const testing::TestParamInfo<Rule> &info)
{
    return info.param.name;
}

class EveryArea : public testing::TestWithParam<AreaRule>
{
};

class EverySample : public testing::TestWithParam<SampleRule>
{
};

} // namespace

TEST_P(EveryArea, Holds)
{
    for (const Sample &sample : samples) {
        const auto teams = readTeams(sample);
        // A sample that cannot be read stops the rule, since its areas cannot be checked; rule
        // faults use EXPECT, so every area of every sample is still reported.
        ASSERT_TRUE(teams) << sample.file << " cannot be read";
        for (int area = 1; area <= areaCount; ++area) {
            const auto fault
                = GetParam().check(sample, (*teams)[area - 1], static_cast<AreaNumber>(area));
            EXPECT_TRUE(fault.empty()) << sample.file << ", area " << area << ": " << fault;
        }
    }
}

TEST_P(EverySample, Holds)
{
    for (const Sample &sample : samples) {
        const auto teams = readTeams(sample);
        ASSERT_TRUE(teams) << sample.file << " cannot be read";
        const auto fault = GetParam().check(sample, *teams);
        EXPECT_TRUE(fault.empty()) << sample.file << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleRules, EveryArea, testing::ValuesIn(areaRules), ruleName<AreaRule>);
INSTANTIATE_TEST_SUITE_P(SampleRules, EverySample, testing::ValuesIn(sampleRules),
                         ruleName<SampleRule>);
