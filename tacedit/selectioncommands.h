#pragma once

#include "tacedit/areaselection.h"
#include "tactics/types.h"

#include <QObject>

#include <functional>
#include <set>
#include <vector>

class QMenuBar;
class QWidget;

/// Which areas and players the editor's commands act on: the Select menu, the keys and clicks
/// that add to a selection or take from it, and what a screen reader is told of each change.
class SelectionCommands : public QObject
{
    Q_OBJECT

public:
    explicit SelectionCommands(QObject *parent = nullptr);

    void addMenu(QMenuBar *bar);
    /// The keys taken on the pitch: Ctrl and Ctrl+Shift with the arrow keys, Ctrl+Space, and
    /// Ctrl with a digit.
    void addPitchKeys(QWidget *pitch);
    /// The keys above, one "keys<TAB>what they do" to a line, for the keyboard reference.
    static QString keyboardLines();

    tactics::AreaNumber shownArea() const { return selection.shown(); }
    /// In ascending order, the shown area among them.
    std::vector<tactics::AreaNumber> areas() const { return selection.areas(); }
    /// In ascending order.
    std::vector<int> players() const { return { chosen.begin(), chosen.end() }; }
    /// The player chosen last, drawn in front; 0 for none.
    int player() const { return current; }

    /// Starts afresh on `area` with no player, telling nobody.
    void reset(tactics::AreaNumber area);
    /// The window shows `area`: one outside the selection becomes the only one selected.
    void areaShown(tactics::AreaNumber area);
    void selectOnly(tactics::AreaNumber area);
    void toggleArea(tactics::AreaNumber area);
    void extendToArea(tactics::AreaNumber area);
    /// `player` alone, or nobody for 0.
    void choosePlayer(int player);
    void togglePlayer(int player);
    void selectAllPlayers();

signals:
    /// The selection shows another area, which the window is to show.
    void showArea(tactics::AreaNumber area);
    void areasChanged();
    void playersChanged();
    void reported(const QString &message);

private:
    /// Changes the selection of areas, then has the change shown, drawn and told: always when
    /// `tell`, else only when several areas are selected before or after. A change that
    /// cannot be made gives false, and `refusal` is told.
    void changeAreas(const std::function<bool()> &change, bool tell, const QString &refusal = {});
    static QString edgeText();
    QString areasText() const;
    QString playersText() const;
    void toggleShown();

    AreaSelection selection;
    std::set<int> chosen;
    int current = 0;
};
