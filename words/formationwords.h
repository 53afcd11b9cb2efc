#pragma once

#include "tactics/types.h"

#include <QString>

#include <array>

/// A ball area as every window and screen reader names it: "Ball area 23", or "Ball area 18,
/// the centre".
QString areaWords(int area);

/// A player and his place: "Player 9: column 6, row 11, centre, other half".
QString playerWords(int player, tactics::CellCode code);

/// A formation in one sentence: the area, then each player and his place in turn.
QString formationWords(int area, const std::array<tactics::CellCode, tactics::playerCount> &codes);
/// The same under the area's `heading`, such as one that says more of the area.
QString formationWords(const QString &heading,
                       const std::array<tactics::CellCode, tactics::playerCount> &codes);
