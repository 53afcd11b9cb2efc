#pragma once

#include "pitch/pitchitems.h"

#include <QtGlobal>

#include <functional>

class QColor;
class QImage;
class QPainter;
class QRect;
class QRegion;

/// The pitch picture, decoded once and kept for the life of the process.
const QImage &pitchPicture();

/// A player's marker on a transparent ground, for a device of `ratio` device pixels to a pixel.
/// `outline` is its outline colour, the window-text colour of the window that shows it.
QImage markerImage(const QColor &outline, qreal ratio);

/// What to repaint when an item standing on `rect` comes or goes, at `ratio` device pixels to a
/// pixel. At a fractional ratio neither the item's device pixels nor the widget's place in its
/// window need lie on whole pixels, and the device pixels that a repaint of `rect` covers may
/// leave out an edge of the item: a pixel more on every side takes it in.
QRect repaintRect(const QRect &rect, qreal ratio);
/// repaintRect for each rectangle of `region`.
QRegion repaintRegion(const QRegion &region, qreal ratio);

/// Draws the pitch picture and the items over it, within `region` only; `marker` is what
/// markerImage gives. `ground`, if any, paints on the picture under the items.
void paintPitch(QPainter &painter, const QRegion &region, const PitchItems &items,
                const QImage &marker, const std::function<void(QPainter &)> &ground = {});
