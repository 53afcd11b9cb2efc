// The key badges of the areas marked as key formations.

#include "tacedit/editpitch.h"

#include "tacedit/keybadge.h"

#include <QPainter>

using namespace tactics;

void EditPitch::setKeyAreas(const std::vector<AreaNumber> &areas)
{
    if (areas == keyAreas) {
        return;
    }
    for (const auto &shown : { keyAreas, areas }) {
        for (const AreaNumber area : shown) {
            updateRegion(keyBadgeRect(area));
        }
    }
    keyAreas = areas;
}

void EditPitch::paintKeyBadges(QPainter &painter)
{
    for (const AreaNumber area : keyAreas) {
        const QRect badge = keyBadgeRect(area);
        if (painter.clipRegion().intersects(badge)) {
            paintKeyBadge(painter, badge);
        }
    }
}
