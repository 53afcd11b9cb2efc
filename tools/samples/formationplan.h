#pragma once

#include "tactics/pitchgeometry.h"
#include "tactics/types.h"

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace samples {

/// Rows of ball areas, counted from our goal line.
inline constexpr int ballRows = tactics::areaRows;
/// The middle one of the cell columns.
inline constexpr int centreColumn = tactics::cellColumns / 2;
inline constexpr int lastColumn = tactics::cellColumns - 1;
inline constexpr int lastRow = tactics::cellRows - 1;

/// Players who move together: a back line, a midfield, a front line.
struct Line
{
    std::string name;
    /// Columns the line moves across for each area column the ball lies off the centre.
    double follow = 0;
    /// The row the line stands on for each ball row.
    std::array<int, ballRows> rows {};
};

struct PlayerPlan
{
    std::size_t line = 0;
    /// His column with the ball in the centre column, before the team's width is applied.
    double column = centreColumn;
    /// Rows he stands in front of his line (behind it when negative).
    int ahead = 0;
    /// Rows he goes up with the ball on his flank in front of him; his flank is the side
    /// of the middle that his column lies on.
    int wide = 0;
};

struct FormationPlan
{
    std::string name;
    std::string fileName;
    /// How far the team spreads from the centre column for each ball row.
    std::array<double, ballRows> width {};
    std::vector<Line> lines;
    std::array<PlayerPlan, tactics::playerCount> players {};
};

struct FormationPlans
{
    std::vector<FormationPlan> plans;
    /// Empty when the description was read; otherwise what is wrong and on which line.
    std::string error;
};

FormationPlans parseFormationPlans(std::istream &in);

} // namespace samples
