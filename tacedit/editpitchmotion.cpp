// The pitch's markers moved by an animation, and another formation shown faintly beside them.

#include "tacedit/editpitch.h"

#include "pitch/pitchitems.h"

#include <QPainter>

using namespace tactics;

namespace {
constexpr qreal comparisonOpacity = 0.4;
} // namespace

void EditPitch::setMarkerOrigins(const std::optional<std::array<QPoint, playerCount>> &origins)
{
    const std::array<QPoint, playerCount> before = markerOrigins();
    animatedOrigins = origins;
    updateMovedMarkers(before);
}

void EditPitch::setComparison(const std::optional<AreaCodes> &newCodes)
{
    if (newCodes == comparison) {
        return;
    }
    for (const auto &shown : { comparison, newCodes }) {
        if (shown) {
            for (const CellCode code : *shown) {
                updateRegion(markerArea(markerPlace(code)));
            }
        }
    }
    comparison = newCodes;
}

void EditPitch::paintComparison(QPainter &painter, const QImage &marker)
{
    if (!comparison) {
        return;
    }
    painter.save();
    painter.setOpacity(comparisonOpacity);
    // Numbered as the team's are, so that each compared marker says whose place it is.
    for (int player = 1; player <= playerCount; ++player) {
        const QPoint origin = markerPlace((*comparison)[player - 1]);
        if (painter.clipRegion().intersects(markerRect(origin))) {
            painter.drawImage(origin, marker);
            paintNumberAt(painter, markerRect(origin), player);
        }
    }
    painter.restore();
}
