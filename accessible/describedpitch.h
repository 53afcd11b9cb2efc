#pragma once

#include "tactics/types.h"
#include "words/formationwords.h"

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
    /// What a reader is told an area is: its name, and what the widget marks it as.
    virtual QString areaHeading(int area) const { return areaWords(area); }
    /// The ball area that the keyboard is on, or 0.
    virtual int keyboardArea() const { return 0; }
    /// Shows ball area `area`'s formation, as a click on it does: a screen reader's action.
    virtual void chooseArea(int area) { Q_UNUSED(area); }
    /// The player whose marker is drawn in front at `point`, in the widget's coordinates, or 0:
    /// the one the pointer takes there. Player 10's marker lies in front, unless the widget
    /// draws another over them all.
    virtual int playerAt(QPoint point) const
    {
        for (int player = tactics::playerCount; player >= 1; --player) {
            if (playerRect(player).contains(point)) {
                return player;
            }
        }
        return 0;
    }
};
