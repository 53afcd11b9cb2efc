#pragma once

#include "tactics/tactic.h"
#include "tactics/types.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTableWidget;

/// Beside the pitch: the selected ball area, its ten players with their codes, and what is
/// worth checking there. A player's row can be dragged onto the pitch.
class PlayerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerPanel(QWidget *parent = nullptr);

    /// `keyFormation`: the area is marked as a key formation, and its heading says so.
    void showArea(const tactics::Tactic &tactic, tactics::AreaNumber area,
                  bool keyFormation = false);
    /// 1 to 10, or 0 for none.
    void setSelectedPlayer(int player);
    /// The rows of every selected player shown selected.
    void setSelectedPlayers(const std::vector<int> &players);
    /// The players whose rows are shown selected, in ascending order.
    std::vector<int> selectedPlayers() const;

    QString areaText() const;
    /// Player `player`'s row: number, code and note.
    QStringList rowTexts(int player) const;
    QString checksText() const;
    /// Where player `player`'s row lies, in the panel's coordinates.
    QRect rowRect(int player) const;

signals:
    void playerChosen(int player);
    /// Ctrl+click on a row: the player added to the selection or taken out.
    void playerToggled(int player);
    /// The row of `player` is being dragged; `globalPoint` is where the pointer is.
    void playerDragged(int player, QPoint globalPoint);
    void playerDropped(int player, QPoint globalPoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool rowMouseEvent(QMouseEvent *event);
    /// Each row as tall as its wrapped place, and all ten shown.
    void fitRows();

    QLabel *areaLabel = nullptr;
    QTableWidget *table = nullptr;
    QLabel *checksLabel = nullptr;
    int pressedPlayer = 0;
    bool dragging = false;
    QPoint pressPoint;
};
