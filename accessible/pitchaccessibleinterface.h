#pragma once

#include "tactics/types.h"

#include <QAccessibleWidget>
#include <QList>

#include <optional>

class DescribedPitch;

/// The pitch as a screen reader sees it: a named, focusable object with a child for each of
/// the 35 ball areas and one for each player's marker, each named by its number and place.
class PitchAccessibleInterface : public QAccessibleWidget
{
public:
    PitchAccessibleInterface(QWidget *widget, const DescribedPitch *pitch);
    ~PitchAccessibleInterface() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    const DescribedPitch *pitch() const { return described; }
    /// The child of ball area `area`, 1 to 35, and of player `player`, 1 to 10.
    static int areaChild(int area);
    static int playerChild(int player);

private:
    const DescribedPitch *described;
    mutable QList<QAccessibleInterface *> children;
};

/// Lets Qt build a PitchAccessibleInterface for every widget that is a DescribedPitch.
void installPitchAccessibility();

/// Tells a screen reader that the pitch shows another area's formation.
void announceShownArea(QWidget *pitch);
/// Tells a screen reader that the keyboard moved onto another ball area.
void announceKeyboardArea(QWidget *pitch, int area);
/// Tells a screen reader that player `player` moved, or lost his place.
void announcePlayerMoved(QWidget *pitch, int player);
/// Tells a screen reader what a command did, as the pitch's description: a reader speaks a
/// change of the focused object's description, and Qt has no announcement of its own.
void announceResult(QWidget *pitch, const QString &text);

/// The names a screen reader reads, also for the tests.
QString areaName(int area);
QString playerName(int player, std::optional<tactics::CellCode> code);
