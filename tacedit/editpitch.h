#pragma once

#include "accessible/describedpitch.h"
#include "pitch/markercache.h"
#include "tactics/tactic.h"
#include "tactics/types.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

/// The pitch as the viewer draws it, for editing: the selected ball area framed in blue, any
/// selected with it tinted, the one under the pointer outlined faintly, and the players' markers
/// with their numbers, the selected ones ringed. Markers are dragged from cell to cell.
class EditPitch : public QWidget, public DescribedPitch
{
    Q_OBJECT

public:
    explicit EditPitch(QWidget *parent = nullptr);

    void setCodes(const tactics::AreaCodes &codes);
    void setSelectedArea(tactics::AreaNumber area);
    /// 1 to 10, or 0 for none.
    void setSelectedPlayer(int player);
    /// The areas selected with the shown one, tinted when there are several.
    void setSelectedAreas(const std::vector<tactics::AreaNumber> &areas);
    /// The players ringed with the selected one.
    void setSelectedPlayers(const std::vector<int> &players);

    /// Shows `player` being dragged to `point`: his marker on the marker place of the cell
    /// under it and that cell highlighted; off the pitch, his marker back in its place.
    void dragTo(int player, QPoint point);
    /// Ends a drag at `point`, announcing the drop if it is on the pitch.
    void dropAt(int player, QPoint point);

    /// Draws the markers at `origins`, player p at index p - 1, instead of at their places, as
    /// an animation moves them; nothing puts them back. Repaints only what moved.
    void setMarkerOrigins(const std::optional<std::array<QPoint, tactics::playerCount>> &origins);
    /// Another formation drawn faintly with the team's, for comparison; nothing for none.
    void setComparison(const std::optional<tactics::AreaCodes> &codes);
    /// The areas marked as key formations, each shown with a key badge.
    void setKeyAreas(const std::vector<tactics::AreaNumber> &areas);
    /// The path being picked for a play, drawn over the markers; empty for none.
    void setPickedPath(const std::vector<tactics::AreaNumber> &path);

    /// Where player `player`'s marker is drawn now.
    QPoint markerOrigin(int player) const;
    int playerAt(QPoint point) const override;
    std::optional<tactics::CellIndex> highlightedCell() const { return highlighted; }

    /// What a marker covers, its ring included.
    static QRect markerArea(QPoint origin);

    QSize sizeHint() const override;

    int shownArea() const override { return selectedArea; }
    QString areaHeading(int area) const override;
    /// The arrows move the selection: the keyboard is on the selected area while it has the focus.
    int keyboardArea() const override { return hasFocus() ? selectedArea : 0; }
    void chooseArea(int area) override;
    std::optional<tactics::CellCode> playerCode(int player) const override;
    QRect playerRect(int player) const override;

signals:
    void areaClicked(tactics::AreaNumber area);
    /// Ctrl+click: the area added to the selection or taken out.
    void areaToggled(tactics::AreaNumber area);
    /// Shift+click: the areas up to this one selected.
    void areaExtended(tactics::AreaNumber area);
    /// Ctrl+click on a marker: the player added to the selection or taken out.
    void playerToggled(int player);
    void playerChosen(int player);
    void playerDropped(int player, tactics::CellCode code);
    /// An arrow key without Shift: move the selected area.
    void areaStepped(int dx, int dy);
    /// Shift with an arrow key: move the selected player one cell.
    void playerStepped(int dx, int dy);
    /// The pointer is over `area` (nothing off the zones) and over `player`'s marker (or 0).
    void pointerMoved(std::optional<tactics::AreaNumber> area, int player);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    void setHovered(std::optional<tactics::AreaNumber> area);
    void setDrag(int player, std::optional<tactics::CellCode> target);
    /// Has `region` painted again, with what an item drawn on it covers at a fractional scale.
    void updateRegion(const QRegion &region);
    void updateMarker(int player);
    std::array<QPoint, tactics::playerCount> markerOrigins() const;
    /// Each marker that stands elsewhere than at `before`, at both its places.
    void updateMovedMarkers(const std::array<QPoint, tactics::playerCount> &before);
    /// The markers of the players dragged before and after a change, and the highlighted cell.
    void updateDrag(int before, int after);
    void paintOverlays(QPainter &painter, const QImage &marker);
    void paintNumber(QPainter &painter, int player);
    /// Player's number on the marker in `rect`.
    void paintNumberAt(QPainter &painter, const QRect &rect, int player);
    void paintComparison(QPainter &painter, const QImage &marker);
    void paintKeyBadges(QPainter &painter);
    void paintSelectedArea(QPainter &painter);
    void paintAreaTint(QPainter &painter);
    void paintRing(QPainter &painter, QPoint origin);
    /// Where the selected area's frame and ball are drawn: all that changes with the area.
    QRegion selectionRegion(tactics::AreaNumber area) const;
    /// How far a marker is moved aside so that teammates on the same cell can all be read.
    int sharingOffset(int player) const;
    /// The player drawn in front of the others: the one dragged, else the one selected.
    int liftedPlayer() const;

    MarkerCache markers;
    tactics::AreaCodes codes {};
    tactics::AreaNumber selectedArea = tactics::centreArea;
    int selectedPlayer = 0;
    std::vector<tactics::AreaNumber> tintedAreas;
    std::vector<int> ringedPlayers;
    std::optional<tactics::AreaNumber> hovered;
    std::optional<tactics::CellIndex> highlighted;
    int draggedPlayer = 0;
    std::optional<tactics::CellCode> dragTarget;

    int pressedPlayer = 0;
    std::optional<tactics::AreaNumber> pressedArea;
    QPoint pressPoint;

    std::optional<std::array<QPoint, tactics::playerCount>> animatedOrigins;
    std::optional<tactics::AreaCodes> comparison;
    std::vector<tactics::AreaNumber> keyAreas;
    std::vector<tactics::AreaNumber> pickedPath;
};
