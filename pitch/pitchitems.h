#pragma once

#include "tactics/types.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <optional>

/// Where the window's movable drawn items stand; nothing else about them ever changes.
/// The items lie in this order, the first in front: `Shape2`, `Label1(35)` down to `Label1(1)`,
/// `shPlr(10)` down to `shPlr(1)`, `Shape1(0)` up to `Shape1(239)`. So the frame's outline is
/// drawn over the markers, and where the zones of areas 11 and 12 overlap, zone 12 takes the
/// pointer.
struct PitchItems
{
    /// Off the client area, where an item is out of sight.
    static constexpr QPoint outOfSight { 592, 320 };

    QPoint Shape2 = outOfSight;
    /// Top-left corner of each player's marker; player p at index p - 1.
    std::array<QPoint, tactics::playerCount> shPlr {};
};

/// Where a player's marker stands for the byte read for him. A byte the file lacks, or a code
/// that names no cell, takes the marker out of sight rather than leaving it where it stood.
QPoint markerPlace(std::optional<tactics::CellCode> code);

QRect markerRect(QPoint origin);
QRect frameRect(QPoint origin);
