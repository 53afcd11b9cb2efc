/*
 * Keeps the last markerImage result and rebuilds it when empty, or when the outline or the pixel
 * ratio differs.
 */
#include "pitch/markercache.h"

#include "pitch/pitchpainting.h"

const QImage &MarkerCache::image(const QColor &outline, qreal ratio)
{
    if (marker.isNull() || outline != markerOutline || marker.devicePixelRatio() != ratio) {
        marker = markerImage(outline, ratio);
        markerOutline = outline;
    }
    return marker;
}
