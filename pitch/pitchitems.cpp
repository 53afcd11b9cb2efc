/*
 * Turns cell codes and top-left corners into the points and rectangles where markers and the area
 * frame are drawn, sized from tactics.
 */
#include "pitch/pitchitems.h"

#include "tactics/pitchgeometry.h"

#include <QSize>

QPoint markerPlace(std::optional<tactics::CellCode> code)
{
    const auto origin = code ? tactics::MarkerOrigin(*code) : std::nullopt;
    return origin ? QPoint(origin->x, origin->y) : PitchItems::outOfSight;
}

QRect markerRect(QPoint origin)
{
    return { origin, QSize(tactics::markerSize, tactics::markerSize) };
}

QRect frameRect(QPoint origin)
{
    return { origin, QSize(tactics::areaWidth, tactics::areaHeight) };
}
