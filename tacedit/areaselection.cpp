/*
 * Keeps the set of selected ball areas together with the shown area and a far corner for rectangle
 * selection. show, toggle and walk move the shown area but keep it inside the set, while
 * selectRectangle, extend and selectWhere rebuild the set around the shown area. `corner` is where
 * extend moves from; every operation that moves the shown area resets it.
 */
#include "tacedit/areaselection.h"

#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace tactics;

namespace {

// Steps along rows plus steps along columns: for example, row 1, column 2 against row 3, column 5
// gives 2 + 3 = 5.
int distance(AreaNumber a, AreaNumber b)
{
    return std::abs(areaRow(a) - areaRow(b)) + std::abs(areaColumn(a) - areaColumn(b));
}

} // namespace

std::vector<AreaNumber> AreaSelection::areas() const
{
    // std::set iterates in ascending order, which is the order areas() promises.
    return { selected.begin(), selected.end() };
}

void AreaSelection::show(AreaNumber area)
{
    // Showing an area that is not selected drops the rest of the selection.
    if (!selected.contains(area)) {
        selectOnly(area);
        return;
    }
    // The next extend starts again from the shown area.
    shownArea = area;
    corner = area;
}

void AreaSelection::selectOnly(AreaNumber area)
{
    shownArea = area;
    corner = area;
    selected = { area };
}

bool AreaSelection::toggle(AreaNumber area)
{
    if (!selected.contains(area)) {
        selected.insert(area);
        return true;
    }
    // Taking out the last area would leave nothing to show, so it stays and the call reports
    // false.
    if (selected.size() == 1) {
        return false;
    }
    // At least two areas are selected here, so nearestOther finds one before the shown area leaves
    // the set.
    if (area == shownArea) {
        shownArea = nearestOther();
        corner = shownArea;
    }
    selected.erase(area);
    return true;
}

AreaNumber AreaSelection::nearestOther() const
{
    // Zero means "none found yet". On a tie the strict comparison keeps the lower area number,
    // since the set is walked in ascending order.
    AreaNumber nearest = 0;
    for (const AreaNumber area : selected) {
        if (area != shownArea
            && (!nearest || distance(area, shownArea) < distance(nearest, shownArea))) {
            nearest = area;
        }
    }
    return nearest;
}

void AreaSelection::selectRectangle(AreaNumber far)
{
    // The shown area stays as one corner and `far` becomes the other; extend later moves from
    // `far`.
    corner = far;
    selected.clear();
    // Lists rather than two arguments: minmax would give references to the temporaries.
    const auto [top, bottom] = std::minmax({ areaRow(shownArea), areaRow(far) });
    const auto [left, right] = std::minmax({ areaColumn(shownArea), areaColumn(far) });
    // Both bounds are inclusive, so a one-area rectangle selects just the shown area.
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            selected.insert(areaAt(row, column));
        }
    }
}

bool AreaSelection::extend(int dx, int dy)
{
    // Only the far corner moves; the rectangle is rebuilt from the shown area to the new corner.
    const auto next = neighbourArea(corner, dx, dy);
    if (next) {
        selectRectangle(*next);
    }
    return next.has_value();
}

bool AreaSelection::walk(int dx, int dy)
{
    // Unlike extend, the selection only grows: the new area is added and shown.
    const auto next = neighbourArea(shownArea, dx, dy);
    if (next) {
        selected.insert(*next);
        shownArea = *next;
        corner = *next;
    }
    return next.has_value();
}

void AreaSelection::selectWhere(const std::function<bool(AreaNumber)> &wanted)
{
    // Each of selectRow, selectColumn and selectAll picks the shown area's own row, column or
    // every area, so the shown area stays selected.
    corner = shownArea;
    selected.clear();
    // Area numbers run from 1 to areaCount.
    for (int area = 1; area <= areaCount; ++area) {
        if (wanted(area)) {
            selected.insert(area);
        }
    }
}

void AreaSelection::selectRow()
{
    selectWhere([this](AreaNumber area) { return areaRow(area) == areaRow(shownArea); });
}

void AreaSelection::selectColumn()
{
    selectWhere([this](AreaNumber area) { return areaColumn(area) == areaColumn(shownArea); });
}

void AreaSelection::selectAll()
{
    selectWhere([](AreaNumber) { return true; });
}
