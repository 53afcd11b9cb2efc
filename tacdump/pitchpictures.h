#pragma once

#include <QImage>

#include <vector>

struct AreaReads;

/// The pitch with one area's formation, drawn as the viewer draws it, with the highlight
/// frame out of sight.
QImage areaPicture(const AreaReads &reads);

/// The areas' pictures scaled down and laid out as the areas lie on the pitch, each under a
/// caption with its area number.
QImage sheetPicture(const std::vector<AreaReads> &areas);
