#pragma once

#include "tactics/types.h"

#include <QRegion>

#include <vector>

class QPainter;

/// The path being picked for a play, drawn over the pitch: a line through the areas' centres
/// and, on each, a dot numbered in the path's order. Both are translucent, so that the markers
/// under them can still be read.
namespace PickedPath {

void paint(QPainter &painter, const std::vector<tactics::AreaNumber> &path);
/// What the path covers on the pitch, its edges' softening included.
QRegion region(const std::vector<tactics::AreaNumber> &path);
/// What must be drawn again when the path `before` becomes `after`: only what is new when
/// areas are added at its end.
QRegion changed(const std::vector<tactics::AreaNumber> &before,
                const std::vector<tactics::AreaNumber> &after);

} // namespace PickedPath
