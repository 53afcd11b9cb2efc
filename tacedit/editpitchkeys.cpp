// The key badges of the areas marked as key formations.

#include "tacedit/editpitch.h"

#include "tacedit/keyareas.h"
#include "tacedit/keybadge.h"

#include <QPainter>

#include <algorithm>

using namespace tactics;

void EditPitch::setKeyAreas(const std::vector<AreaNumber> &areas)
{
    // An unchanged list repaints nothing.
    if (areas == keyAreas) {
        return;
    }
    // Both old and new badges are repainted, so a removed badge is erased and an added one drawn.
    for (const auto &shown : { keyAreas, areas }) {
        for (const AreaNumber area : shown) {
            updateRegion(keyBadgeRect(area));
        }
    }
    keyAreas = areas;
}

QString EditPitch::areaHeading(int area) const
{
    // A linear search decides whether the heading names the area as a key formation.
    return keyedAreaWords(static_cast<AreaNumber>(area),
                          std::find(keyAreas.begin(), keyAreas.end(), area) != keyAreas.end());
}

void EditPitch::paintKeyBadges(QPainter &painter)
{
    for (const AreaNumber area : keyAreas) {
        const QRect badge = keyBadgeRect(area);
        // Badges outside the clip are skipped, so a partial repaint draws only what it covers.
        if (painter.clipRegion().intersects(badge)) {
            paintKeyBadge(painter, badge);
        }
    }
}
