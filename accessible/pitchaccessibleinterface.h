#pragma once

#include "tactics/types.h"

#include <QAccessibleWidget>
#include <QList>

#include <optional>

class DescribedPitch;

/// The pitch as a screen reader sees it: a named, focusable object with a child for each of
/// the 35 ball areas and one for each player's marker, each named by its number and place. The
/// areas make a table of seven rows and five columns, counted from the bottom goal line and from
/// the right as the areas are numbered; each can be pressed to show its formation.
class PitchAccessibleInterface : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    PitchAccessibleInterface(QWidget *widget, const DescribedPitch *pitch);
    ~PitchAccessibleInterface() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override;
    int rowCount() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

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
/// Tells a screen reader the formation shown, each player and his place, as a result.
void announceFormation(QWidget *pitch);
/// Tells a screen reader where player `player` stands, as a result.
void announcePlayer(QWidget *pitch, int player);
/// Tells a screen reader what a command did: as the pitch's description, which a reader reads
/// with the pitch, and as the window's notice, which a reader speaks at once.
void announceResult(QWidget *pitch, const QString &text);

/// The names a screen reader reads, also for the tests.
QString areaName(int area);
QString playerName(int player, std::optional<tactics::CellCode> code);
/// The formation that `pitch` shows in words, or the pitch's name while it shows none.
QString formationText(const DescribedPitch &pitch);
