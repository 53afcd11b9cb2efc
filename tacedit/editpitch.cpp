/*
 * Draws the pitch with its player markers and turns mouse and key input into signals; it never
 * moves a player itself. A drop only emits playerDropped, and markers move when setCodes is given
 * new codes. Each setter repaints just the pixels its change touches: it invalidates the old
 * state's region, changes the state, then invalidates the new one. A mouse drag runs from press,
 * through moves past the start-drag distance, to release. paintEvent paints in layers: grass and
 * tint, badges, comparison, overlays, and the picked path on top.
 */
#include "tacedit/editpitch.h"

#include "accessible/pitchaccessibleinterface.h"
#include "keyboard/arrowkeys.h"
#include "pitch/pitchitems.h"
#include "pitch/pitchpainting.h"
#include "pitch/shownpitch.h"
#include "tacedit/pickedpath.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"
#include "words/formationwords.h"
#include "words/placewords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <utility>

using namespace tactics;

namespace {

// The ring is drawn 1.5 px outside the marker with a 2 px pen, so it reaches 2.5 px beyond the
// marker. A margin of 3 keeps all of it inside markerArea's repaint.
constexpr int ringMargin = 3;
constexpr QColor ringColour(255, 255, 0);
constexpr QColor hoverColour(0, 0, 255, 96);
// The focus frame is a dashed rect inset by 1 with this pen width. Focus changes therefore repaint
// a band focusWidth + 1 = 3 pixels wide.
constexpr int focusWidth = 2;
constexpr QColor highlightFill(255, 255, 255, 96);
constexpr QColor highlightEdge(255, 255, 255);
// Areas selected with the shown one: a light tint under the markers.
constexpr QColor tintColour(255, 255, 255, 72);

QRect toQRect(const Rect &rect)
{
    return { rect.left, rect.top, rect.width, rect.height };
}

Point toPoint(QPoint point)
{
    return { point.x(), point.y() };
}

/// The pixels of an outline of `rect`: all that changes when it comes or goes.
QRegion outline(const QRect &rect, int width = 1)
{
    // For a 10x10 rect and width 1 this is 100 - 64 = 36 pixels. Repainting only these pixels is
    // cheaper than repainting the whole rect.
    return QRegion(rect) - QRegion(rect.adjusted(width, width, -width, -width));
}

// Fills each rectangle the region is made of, so nothing outside the region is touched.
void fillRegion(QPainter &painter, const QRegion &region, const QColor &colour)
{
    for (const QRect &rect : region) {
        painter.fillRect(rect, colour);
    }
}

} // namespace

EditPitch::EditPitch(QWidget *parent)
    : QWidget(parent)
{
    // Every player starts with no place until setCodes gives the real ones.
    codes.fill(noPlace);
    setFixedSize(pitchWidth, pitchHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    installPitchAccessibility();
    // paintEvent paints every pixel it is asked for, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

QSize EditPitch::sizeHint() const
{
    return { pitchWidth, pitchHeight };
}

// The marker's rect grown on each side by ringMargin, so a repaint also covers its ring.
QRect EditPitch::markerArea(QPoint origin)
{
    return markerRect(origin).adjusted(-ringMargin, -ringMargin, ringMargin, ringMargin);
}

// Players are numbered from 1. A dragged player follows his drag target first. Otherwise animated
// origins win, when set, over each player's cell place shifted by sharingOffset.
QPoint EditPitch::markerOrigin(int player) const
{
    if (player == draggedPlayer && dragTarget) {
        return markerPlace(dragTarget);
    }
    if (animatedOrigins) {
        return (*animatedOrigins)[player - 1];
    }
    return markerPlace(codes.at(player - 1)) + QPoint(sharingOffset(player), 0);
}

// Copies the codes into a MarkerCodes array for the shared offset helper, which spaces out
// teammates on one cell.
int EditPitch::sharingOffset(int player) const
{
    MarkerCodes markerCodes;
    std::copy(codes.begin(), codes.end(), markerCodes.begin());
    return ::sharingOffset(markerCodes, player);
}

// The player drawn on top of the others: the dragged one during a drag, else the selected one, or
// 0 for neither.
int EditPitch::liftedPlayer() const
{
    return draggedPlayer ? draggedPlayer : selectedPlayer;
}

int EditPitch::playerAt(QPoint point) const
{
    // The lifted player is drawn over the others.
    const int lifted = liftedPlayer();
    // Tested first so that where markers overlap, a click picks the one that is visible.
    if (lifted && playerRect(lifted).contains(point)) {
        return lifted;
    }
    return DescribedPitch::playerAt(point);
}

void EditPitch::updateRegion(const QRegion &region)
{
    update(repaintRegion(region, devicePixelRatio()));
}

void EditPitch::updateMarker(int player)
{
    // Player 0 means none. Callers may therefore pass selectedPlayer or draggedPlayer without
    // checking them.
    if (player) {
        updateRegion(markerArea(markerOrigin(player)));
    }
}

std::array<QPoint, playerCount> EditPitch::markerOrigins() const
{
    std::array<QPoint, playerCount> origins;
    for (int player = 1; player <= playerCount; ++player) {
        origins[player - 1] = markerOrigin(player);
    }
    return origins;
}

// `before` must be taken before the state changes. Each moved marker repaints at both its old and
// new origin.
void EditPitch::updateMovedMarkers(const std::array<QPoint, playerCount> &before)
{
    for (int player = 1; player <= playerCount; ++player) {
        if (markerOrigin(player) != before[player - 1]) {
            updateRegion(markerArea(before[player - 1]));
            updateMarker(player);
        }
    }
}

void EditPitch::setCodes(const AreaCodes &newCodes)
{
    // Origins are captured before codes is replaced, since the old positions cannot be worked out
    // afterwards.
    const std::array<QPoint, playerCount> before = markerOrigins();
    const AreaCodes old = codes;
    codes = newCodes;
    // A teammate leaving or joining a cell moves the others on it aside.
    updateMovedMarkers(before);
    // Only players whose own code changed are announced, not teammates merely shifted aside.
    for (int player = 1; player <= playerCount; ++player) {
        if (old[player - 1] != codes[player - 1]) {
            announcePlayerMoved(this, player);
        }
    }
}

void EditPitch::setSelectedArea(AreaNumber area)
{
    // The early return keeps an unchanged area from being announced again.
    if (area == selectedArea) {
        return;
    }
    updateRegion(selectionRegion(selectedArea));
    selectedArea = area;
    updateRegion(selectionRegion(selectedArea));
    announceShownArea(this);
}

QRegion EditPitch::selectionRegion(AreaNumber area) const
{
    return selectedAreaRegion(area);
}

std::optional<CellCode> EditPitch::playerCode(int player) const
{
    // at() throws for a player outside 1..playerCount.
    return codes.at(player - 1);
}

QRect EditPitch::playerRect(int player) const
{
    return markerRect(markerOrigin(player));
}

void EditPitch::chooseArea(int area)
{
    // Emits the same signal as a mouse click on the area.
    emit areaClicked(static_cast<AreaNumber>(area));
}

void EditPitch::setSelectedPlayer(int player)
{
    if (player == selectedPlayer) {
        return;
    }
    updateMarker(selectedPlayer);
    selectedPlayer = player;
    updateMarker(selectedPlayer);
}

void EditPitch::setSelectedAreas(const std::vector<AreaNumber> &areas)
{
    // A lone area is drawn as the selected area, so only two or more are tinted. For example {5}
    // tints nothing, while {5, 6} tints both.
    const std::vector<AreaNumber> tinted = areas.size() > 1 ? areas : std::vector<AreaNumber> {};
    if (tinted == tintedAreas) {
        return;
    }
    for (const AreaNumber area : tintedAreas) {
        updateRegion(toQRect(AreaBounds(area)));
    }
    tintedAreas = tinted;
    for (const AreaNumber area : tintedAreas) {
        updateRegion(toQRect(AreaBounds(area)));
    }
}

void EditPitch::setSelectedPlayers(const std::vector<int> &players)
{
    // No equality check here: the old and new rings are always repainted.
    for (const int player : ringedPlayers) {
        updateMarker(player);
    }
    ringedPlayers = players;
    for (const int player : ringedPlayers) {
        updateMarker(player);
    }
}

void EditPitch::setHovered(std::optional<AreaNumber> area)
{
    if (area == hovered) {
        return;
    }
    // Hover draws only an outline, so only outline pixels are repainted.
    if (hovered) {
        updateRegion(outline(toQRect(AreaRect(*hovered))));
    }
    hovered = area;
    if (hovered) {
        updateRegion(outline(toQRect(AreaRect(*hovered))));
    }
}

void EditPitch::setDrag(int player, std::optional<CellCode> target)
{
    const auto cell = target ? CellOfCode(*target) : std::nullopt;
    // Repeating the same drag state does nothing, so mouse moves within one cell cost no repaint.
    if (player == draggedPlayer && target == dragTarget) {
        return;
    }
    const int before = draggedPlayer;
    updateDrag(before, player);
    // The selected player stops or starts being drawn in front: a ringed teammate under him
    // shows or hides.
    updateMarker(selectedPlayer);
    // Both updateDrag calls are needed. The first repaints the old marker and highlighted cell,
    // and the second repaints the new ones.
    draggedPlayer = player;
    dragTarget = target;
    highlighted = cell;
    // The marker that was dragged goes back to its place when the drag ends.
    updateDrag(before, player);
}

void EditPitch::updateDrag(int before, int after)
{
    // Repaints the markers of both players and the highlighted cell. It is called on each side of
    // a state change.
    updateMarker(before);
    if (after != before) {
        updateMarker(after);
    }
    if (highlighted) {
        updateRegion(toQRect(CellRect(*highlighted)));
    }
}

void EditPitch::dragTo(int player, QPoint point)
{
    // Off the cells the target is empty. The marker then returns to its normal place and no cell
    // is highlighted.
    setDrag(player, codeUnder(toPoint(point)));
}

void EditPitch::dropAt(int player, QPoint point)
{
    const auto target = codeUnder(toPoint(point));
    // The drag is cleared before the signal, so the marker repaints at its place. A drop off the
    // cells emits nothing, and the player stays put.
    setDrag(0, std::nullopt);
    if (target) {
        emit playerDropped(player, *target);
    }
}

void EditPitch::paintEvent(QPaintEvent *event)
{
    const QImage &marker = markers.image(palette().color(QPalette::WindowText), devicePixelRatio());
    PitchItems items;
    // The frame of the selected area and every marker origin go to paintPitch, which is the shared
    // drawing.
    const Rect frame = AreaRect(selectedArea);
    items.Shape2 = QPoint(frame.left, frame.top);
    for (int player = 1; player <= playerCount; ++player) {
        items.shPlr[player - 1] = markerOrigin(player);
    }
    QPainter painter(this);
    // The tint lies on the grass, under the markers, so that it reaches round each of them.
    paintPitch(painter, event->region(), items, marker,
               [this](QPainter &ground) { paintAreaTint(ground); });
    // Later layers are clipped to the invalidated region. paintNumberAt relies on this clip to
    // skip markers outside it.
    painter.setClipRegion(event->region());
    paintKeyBadges(painter);
    paintComparison(painter, marker);
    paintOverlays(painter, marker);
    PickedPath::paint(painter, pickedPath);
}

void EditPitch::setPickedPath(const std::vector<AreaNumber> &path)
{
    if (path == pickedPath) {
        return;
    }
    // The changed region must be computed while the old path is still held, so the assignment
    // comes after.
    updateRegion(PickedPath::changed(pickedPath, path));
    pickedPath = path;
}

void EditPitch::paintOverlays(QPainter &painter, const QImage &marker)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Outlines filled rather than stroked: a pen's line may reach past the rectangle that is
    // repainted when it goes, at any scale but 1.
    if (hovered && *hovered != selectedArea) {
        fillRegion(painter, outline(toQRect(AreaRect(*hovered))), hoverColour);
    }
    paintSelectedArea(painter);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), focusWidth, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (highlighted) {
        const QRect cell = toQRect(CellRect(*highlighted));
        painter.fillRect(cell.adjusted(1, 1, -1, -1), highlightFill);
        fillRegion(painter, outline(cell), highlightEdge);
    }
    const int lifted = liftedPlayer();
    // Every marker but the lifted one gets its number here, and a ring if it is ringed.
    for (int player = 1; player <= playerCount; ++player) {
        if (player != lifted) {
            paintNumber(painter, player);
            if (std::ranges::find(ringedPlayers, player) != ringedPlayers.end()) {
                paintRing(painter, markerOrigin(player));
            }
        }
    }
    // The lifted marker is drawn again last so it covers the others. It gets a ring only if it is
    // the selected player, so a ringed player loses his ring while dragged.
    if (lifted) {
        const QPoint origin = markerOrigin(lifted);
        painter.drawImage(origin, marker);
        if (lifted == selectedPlayer) {
            paintRing(painter, origin);
        }
        paintNumber(painter, lifted);
    }
}

void EditPitch::paintRing(QPainter &painter, QPoint origin)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ringColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(markerRect(origin)).adjusted(-1.5, -1.5, 1.5, 1.5));
    // Antialiasing goes off again because the other overlays are filled pixel-exact.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void EditPitch::paintAreaTint(QPainter &painter)
{
    if (tintedAreas.empty()) {
        return;
    }
    // Where each area lies in the grid (area 11's hot zone would leave a seam beside area 12),
    // filled as one shape so that no pixel between two areas is tinted twice at any scale.
    QRegion tinted;
    for (const AreaNumber area : tintedAreas) {
        tinted += toQRect(AreaBounds(area));
    }
    QPainterPath shape;
    shape.addRegion(tinted);
    painter.fillPath(shape, tintColour);
}

void EditPitch::paintSelectedArea(QPainter &painter)
{
    // The same drawing as the exported pictures.
    ::paintSelectedArea(painter, selectedArea, markerOrigins());
}

void EditPitch::paintNumber(QPainter &painter, int player)
{
    paintNumberAt(painter, markerRect(markerOrigin(player)), player);
}

void EditPitch::paintNumberAt(QPainter &painter, const QRect &rect, int player)
{
    // Numbers outside the repainted area are skipped without drawing text.
    if (!painter.clipRegion().intersects(rect)) {
        return;
    }
    paintPlayerNumber(painter, rect, player);
}

void EditPitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    // Kept to measure how far the pointer travels before a drag starts.
    pressPoint = point;
    // While a path is picked, a click anywhere in an area adds that area, on a marker too.
    pressedPlayer = pickedPath.empty() ? playerAt(point) : 0;
    pressedArea = pressedPlayer ? std::nullopt : areaUnder(toPoint(point));
    if (pressedPlayer && (event->modifiers() & Qt::ControlModifier)) {
        // Not the start of a drag: the selection changes, not the player's place.
        emit playerToggled(std::exchange(pressedPlayer, 0));
    } else if (pressedPlayer) {
        emit playerChosen(pressedPlayer);
    }
}

void EditPitch::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    setHovered(areaUnder(toPoint(point)));
    // Sent on every move, with or without a button, so the status bar can follow the pointer.
    emit pointerMoved(hovered, playerAt(point));
    if (!pressedPlayer || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // For example, with a start distance of 10, a move of (6, 4) starts the drag but (5, 4) does
    // not. Once dragging, every move updates the target.
    if (draggedPlayer
        || (point - pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        dragTo(pressedPlayer, point);
    }
}

void EditPitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    if (draggedPlayer) {
        dropAt(draggedPlayer, point);
    } else if (pressedArea && areaUnder(toPoint(point)) == pressedArea) {
        if (event->modifiers() & Qt::ControlModifier) {
            emit areaToggled(*pressedArea);
        } else if (event->modifiers() & Qt::ShiftModifier) {
            emit areaExtended(*pressedArea);
        } else {
            emit areaClicked(*pressedArea);
        }
    }
    pressedPlayer = 0;
    pressedArea.reset();
}

void EditPitch::leaveEvent(QEvent *)
{
    // Clears the hover, and tells listeners that nothing lies under the pointer.
    setHovered(std::nullopt);
    emit pointerMoved(std::nullopt, 0);
}

void EditPitch::focusInEvent(QFocusEvent *event)
{
    // Repaints just the band where the focus frame appears or vanishes.
    updateRegion(outline(rect(), focusWidth + 1));
    QWidget::focusInEvent(event);
}

void EditPitch::focusOutEvent(QFocusEvent *event)
{
    updateRegion(outline(rect(), focusWidth + 1));
    QWidget::focusOutEvent(event);
}

bool EditPitch::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const int player = playerAt(help->pos())) {
            // The tooltip stays up only while the pointer is inside that marker's rect.
            QToolTip::showText(help->globalPos(), playerWords(player, codes.at(player - 1)), this,
                               markerRect(markerOrigin(player)));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // The event counts as handled either way. With no player under the pointer, the tooltip is
        // hidden and the event marked ignored.
        return true;
    }
    return QWidget::event(event);
}

void EditPitch::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so keypad digits and arrows act like the main ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Key 0 chooses player 10; '3' chooses player 3.
        const int player = key == Qt::Key_0 ? 10 : key - Qt::Key_0;
        emit playerChosen(player);
        announcePlayer(this, player);
        return;
    }
    const std::optional<QPoint> step = arrowStep(key);
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Shift with an arrow steps the player and a bare arrow steps the area. Any other modifier
    // passes the key on.
    if (modifiers == Qt::ShiftModifier) {
        emit playerStepped(step->x(), step->y());
    } else if (modifiers == Qt::NoModifier) {
        emit areaStepped(step->x(), step->y());
    } else {
        QWidget::keyPressEvent(event);
    }
}
