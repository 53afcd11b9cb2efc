#pragma once

#include <QColor>
#include <QImage>

/// A player's marker, drawn again only when the outline colour or the pixel ratio changes.
class MarkerCache
{
public:
    /// What markerImage gives for `outline` and `ratio`.
    const QImage &image(const QColor &outline, qreal ratio);

private:
    QImage marker;
    QColor markerOutline;
};
