#pragma once

#include "pitch/pitchitems.h"

#include <QtGlobal>

class QColor;
class QImage;
class QPainter;
class QRegion;

/// The pitch picture, decoded once and kept for the life of the process.
const QImage &pitchPicture();

/// A player's marker on a transparent ground, for a device of `ratio` device pixels to a pixel.
/// `outline` is its outline colour, the window-text colour of the window that shows it.
QImage markerImage(const QColor &outline, qreal ratio);

/// Draws the pitch picture and the items over it, within `region` only; `marker` is what
/// markerImage gives.
void paintPitch(QPainter &painter, const QRegion &region, const PitchItems &items,
                const QImage &marker);
