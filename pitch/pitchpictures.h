#pragma once

#include "tactics/types.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <vector>

/// The code of each player's marker, player p at index p - 1; nothing, or a code that names no
/// cell, keeps his marker out of sight.
using MarkerCodes = std::array<std::optional<tactics::CellCode>, tactics::playerCount>;

/// One area's formation, for a sheet.
struct AreaMarkers
{
    tactics::AreaNumber area = 0;
    MarkerCodes codes {};
};

/// The pitch with one area's formation, drawn as the viewer draws it, with the highlight
/// frame out of sight.
QImage areaPicture(const MarkerCodes &codes);

/// The areas' pictures scaled down and laid out as the areas lie on the pitch, each under a
/// caption: `caption` with %1 for the area number.
QImage sheetPicture(const std::vector<AreaMarkers> &areas, const QString &caption);
