#pragma once

#include "accessible/describedpitch.h"
#include "pitch/markercache.h"
#include "pitch/pitchitems.h"

#include <QWidget>

#include <array>

/// The client area: the pitch picture with the hot zones, the highlight frame, the player
/// markers and the (never shown) position cells over it.
class PitchView : public QWidget, public DescribedPitch
{
    Q_OBJECT

public:
    explicit PitchView(QWidget *parent = nullptr);

    /// Moves player `player`'s marker (1 to 10) to `origin`: its left edge, then its top edge.
    void movePlayer(int player, QPoint origin);
    /// Moves the highlight frame to `origin`: its left edge, then its top edge.
    void moveFrame(QPoint origin);

    /// The rectangle of hot zone `Label1(area)`, 1 to 35.
    QRect Label1(int area) const;
    /// The rectangle of position cell `Shape1(cell)`, 0 to 239.
    QRect Shape1(int cell) const;

    /// Tells a screen reader the formation the markers now show: its area and the codes.
    void describeFormation(int area,
                           const std::array<tactics::CellCode, tactics::playerCount> &codes);
    int shownArea() const override { return describedArea; }
    std::optional<tactics::CellCode> playerCode(int player) const override;
    QRect playerRect(int player) const override;
    /// The framed area; else, once a key was pressed, the area shown (the centre before any).
    int keyboardArea() const override;
    void chooseArea(int area) override;
    /// The hot zone that the highlight frame outlines, or 0 while it is out of sight.
    int framedArea() const;

    const PitchItems &items() const { return shown; }
    QSize sizeHint() const override;

signals:
    void zoneClicked(int area);
    void zoneMouseMoved(int area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool underModalDialog() const;
    /// The hot zone under `point` in item order, or 0 for the bare window.
    int zoneAt(QPoint point) const;
    void moveItem(QPoint &origin, const QRect &oldRect, QPoint target);
    /// Outlines the keyboard's area while the pitch has the focus and the keys are in use.
    void updateKeyboardOutline();
    void stepKeyboardArea(QPoint step);

    MarkerCache markers;
    PitchItems shown;
    int pressedZone = 0;
    int describedArea = 0;
    bool keysInUse = false;
    int outlinedArea = 0;
    std::array<std::optional<tactics::CellCode>, tactics::playerCount> describedCodes {};
};
