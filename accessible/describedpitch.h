#pragma once

#include "tactics/types.h"

#include <QRect>

#include <optional>

/// What a pitch widget tells a screen reader: the area whose formation it shows and where each
/// player stands. The widget implements it; PitchAccessibleInterface reads it.
class DescribedPitch
{
public:
    virtual ~DescribedPitch() = default;

    /// The ball area whose formation is shown, or 0 while none is.
    virtual int shownArea() const = 0;
    /// The code of player `player` (1 to 10), or nothing while no formation is shown.
    virtual std::optional<tactics::CellCode> playerCode(int player) const = 0;
    /// Where player `player`'s marker is drawn, in the widget's coordinates.
    virtual QRect playerRect(int player) const = 0;
    /// The ball area that the keyboard is on, or 0.
    virtual int keyboardArea() const { return 0; }
};
