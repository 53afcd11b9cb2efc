#pragma once

#include "tactics/types.h"

#include <functional>
#include <set>
#include <vector>

/// The ball areas a command acts on: the shown one, whose formation the pitch and panel show,
/// and any others selected with it. The shown area is always among them.
class AreaSelection
{
public:
    tactics::AreaNumber shown() const { return shownArea; }
    /// In ascending order.
    std::vector<tactics::AreaNumber> areas() const;
    bool isSelected(tactics::AreaNumber area) const { return selected.contains(area); }

    /// Shows `area`: an area outside the selection becomes the only one selected.
    void show(tactics::AreaNumber area);
    void selectOnly(tactics::AreaNumber area);
    /// Adds `area` or takes it out; the shown area taken out, the nearest selected one is shown.
    /// The only area selected stays: false then.
    bool toggle(tactics::AreaNumber area);
    /// Every area of the rectangle from the shown area to `corner`.
    void selectRectangle(tactics::AreaNumber corner);
    /// Moves the far corner of the rectangle one area; false at the edge.
    bool extend(int dx, int dy);
    /// Shows the next area, keeping the selection and adding that area to it; false at the edge.
    bool walk(int dx, int dy);
    void selectRow();
    void selectColumn();
    void selectAll();

private:
    tactics::AreaNumber nearestOther() const;
    void selectWhere(const std::function<bool(tactics::AreaNumber)> &wanted);

    tactics::AreaNumber shownArea = tactics::centreArea;
    tactics::AreaNumber corner = tactics::centreArea;
    std::set<tactics::AreaNumber> selected { tactics::centreArea };
};
