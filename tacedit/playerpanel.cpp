/*
 * Shows one ball area of a tactic as a table of the players' codes and places, with a heading
 * above it and the checks on that area below. The table takes no mouse input of its own. An event
 * filter on its viewport turns presses, moves and releases into signals for choosing, toggling,
 * dragging and dropping a player, and the selection changes only through setSelectedPlayer and
 * setSelectedPlayers. Players count from 1, in row player − 1, and 0 means none. fitRows gives the
 * table the height of all its rows with no scroll bars, and it runs again when a column resizes,
 * the area changes or the panel is shown.
 */
#include "tacedit/playerpanel.h"

#include "tacedit/keyareas.h"
#include "tactics/checks.h"
#include "tactics/codetext.h"
#include "tactics/pitchgeometry.h"
#include "words/formationwords.h"
#include "words/numberlist.h"
#include "words/placewords.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace tactics;

namespace {

// Builds one line per finding for the area's codes. Group members are players counted from 1, so a
// group's cell is read from its first player's code. Example: players 3 and 7 sharing a cell take
// its name from codes[2].
QString checks(const Tactic &tactic, const AreaCodes &codes)
{
    QStringList lines;
    for (const auto &group : playersSharingCells(codes)) {
        lines.append(PlayerPanel::tr("Players sharing a cell at %1: %2.")
                         .arg(columnAndRow(codes[group.front() - 1]), numberList(group)));
    }
    const auto withoutPlace = playersWithoutPlace(codes);
    // One player without a place gets a sentence of his own; two or more are listed together.
    if (withoutPlace.size() == 1) {
        lines.append(PlayerPanel::tr("Player %1 has no place.").arg(withoutPlace.front()));
    } else if (!withoutPlace.empty()) {
        lines.append(PlayerPanel::tr("Players without a place: %1.").arg(numberList(withoutPlace)));
    }
    // The short-file note depends on the file, not the area, so every area of such a file shows
    // it.
    if (tactic.isShort()) {
        lines.append(
            PlayerPanel::tr("The file is shorter than a full tactic (%1 of %2 bytes); saving "
                            "fills in the rest.")
                .arg(tactic.original().size())
                .arg(Tactic::fullSize));
    }
    // The label never stays empty: with no findings it says so.
    if (lines.isEmpty()) {
        lines.append(PlayerPanel::tr("Nothing to check here."));
    }
    return lines.join(u'\n');
}

} // namespace

PlayerPanel::PlayerPanel(QWidget *parent)
    : QWidget(parent)
    , areaLabel(new QLabel(this))
    , table(new QTableWidget(playerCount, 3, this))
    , checksLabel(new QLabel(this))
{
    table->setHorizontalHeaderLabels({ tr("Player"), tr("Code"), tr("Place") });
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // No editing and one selected row at a time; the table never takes focus.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    // No scroll bars: fitRows gives the table the height of all its rows instead.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The mouse events go to the viewport, not to the table itself, so the filter sits on the
    // viewport and eventFilter sees them before the table does.
    table->viewport()->installEventFilter(this);
    // Every cell gets its item here, so showArea and rowTexts can use item() without a null check.
    for (int row = 0; row < playerCount; ++row) {
        for (int column = 0; column < 3; ++column) {
            table->setItem(row, column, new QTableWidgetItem);
        }
        table->item(row, 0)->setText(QString::number(row + 1));
        table->item(row, 0)->setData(Qt::AccessibleTextRole, tr("Player %1").arg(row + 1));
    }
    // Fits the columns to the header labels and player numbers before any area is shown.
    table->resizeColumnsToContents();
    // Places in words wrap at the column's width; the rows grow to show them whole.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &PlayerPanel::fitRows);
    connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, this,
            &PlayerPanel::fitRows);
    fitRows();

    checksLabel->setWordWrap(true);
    // A long heading, "(key formation)" added in some languages, goes on over another line.
    areaLabel->setWordWrap(true);
    checksLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont bold = areaLabel->font();
    bold.setBold(true);
    areaLabel->setFont(bold);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(areaLabel);
    layout->addWidget(table);
    layout->addWidget(new QLabel(tr("Checks"), this));
    layout->addWidget(checksLabel);
    layout->addStretch();
    // The width is fixed; the Place column stretches into whatever the other two columns leave.
    setFixedWidth(330);
}

void PlayerPanel::showArea(const Tactic &tactic, AreaNumber area, bool keyFormation)
{
    // Column 1 gets the code as formatCode writes it and column 2 the place in words. The same
    // tooltip goes on all three cells of a row, so it shows wherever the pointer rests.
    const AreaCodes codes = tactic.codes(area);
    areaLabel->setText(keyedAreaWords(area, keyFormation));
    table->setAccessibleName(tr("Players of ball area %1").arg(area));
    for (int row = 0; row < playerCount; ++row) {
        const CellCode code = codes[row];
        const QString hex = QString::fromLatin1(formatCode(code));
        table->item(row, 1)->setText(hex);
        table->item(row, 1)->setData(Qt::AccessibleTextRole, tr("Code %1").arg(hex));
        table->item(row, 2)->setText(placeWords(code));
        const QString tip = tr("Player %1: %2, code %3. Drag the row onto the pitch to place him.")
                                .arg(QString::number(row + 1), placeWords(code), hex);
        for (int column = 0; column < 3; ++column) {
            table->item(row, column)->setToolTip(tip);
        }
    }
    // The texts have changed, so the rows may need new heights.
    checksLabel->setText(checks(tactic, codes));
    fitRows();
}

void PlayerPanel::fitRows()
{
    // Until shown the Place column has no width of its own yet: a place would wrap at every word
    // and make the window as tall.
    if (isVisible()) {
        // Rows fit their wrapped text but are never lower than the header's default section size.
        table->resizeRowsToContents();
        const int least = table->verticalHeader()->defaultSectionSize();
        for (int row = 0; row < playerCount; ++row) {
            table->setRowHeight(row, std::max(least, table->rowHeight(row)));
        }
    }
    // Header height plus the length of all rows (the hidden vertical header still measures them)
    // plus the frame at top and bottom. Example: a 24-pixel header, rows adding up to 300 and a
    // 1-pixel frame give 24 + 300 + 2 = 326.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height()
                          + table->verticalHeader()->length() + 2 * table->frameWidth());
}

void PlayerPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The Place column now has its width, so the rows can be fitted to it.
    fitRows();
}

void PlayerPanel::setSelectedPlayer(int player)
{
    // Selected without making the row current: a current row would take a screen reader's
    // focus to a table that never has the keyboard.
    if (player) {
        // Column 0 with the Rows flag selects the whole row; ClearAndSelect drops any earlier
        // selection.
        table->selectionModel()->select(table->model()->index(player - 1, 0),
                                        QItemSelectionModel::ClearAndSelect
                                            | QItemSelectionModel::Rows);
    } else {
        table->clearSelection();
    }
}

void PlayerPanel::setSelectedPlayers(const std::vector<int> &players)
{
    QItemSelection rows;
    for (const int player : players) {
        // Each player spans columns 0 to 2, and an empty list clears the selection. Setting the
        // selection model directly selects several rows even though the table's own mode is
        // single.
        rows.select(table->model()->index(player - 1, 0), table->model()->index(player - 1, 2));
    }
    table->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> PlayerPanel::selectedPlayers() const
{
    std::vector<int> players;
    // Players come out in ascending order, counted from 1.
    for (int row = 0; row < playerCount; ++row) {
        if (table->selectionModel()->isRowSelected(row)) {
            players.push_back(row + 1);
        }
    }
    return players;
}

QString PlayerPanel::areaText() const
{
    return areaLabel->text();
}

// `player` counts from 1; the texts are the number, the code and the place, in that order.
QStringList PlayerPanel::rowTexts(int player) const
{
    QStringList texts;
    for (int column = 0; column < 3; ++column) {
        texts.append(table->item(player - 1, column)->text());
    }
    return texts;
}

QString PlayerPanel::checksText() const
{
    return checksLabel->text();
}

QRect PlayerPanel::rowRect(int player) const
{
    // Joins the first and last cells so the rectangle covers the whole row, then maps it from
    // viewport to panel coordinates.
    const QRect row = table->visualRect(table->model()->index(player - 1, 0))
                          .united(table->visualRect(table->model()->index(player - 1, 2)));
    return QRect(table->viewport()->mapTo(this, row.topLeft()), row.size());
}

bool PlayerPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // Each of these mouse events stops here, because rowMouseEvent always returns true, so
            // the table never selects rows by the mouse itself.
            return rowMouseEvent(static_cast<QMouseEvent *>(event));
        default:
            break;
        }
    }
    // Other events, and any object other than the viewport, go the usual way.
    return QWidget::eventFilter(watched, event);
}

bool PlayerPanel::rowMouseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click counts as a press, so its second click chooses the player again.
    case QEvent::MouseButtonDblClick:
        if (event->button() == Qt::LeftButton) {
            const int row = table->rowAt(point.y());
            // rowAt gives −1 below the last row, which becomes 0: no player, so no signal and no
            // drag.
            pressedPlayer = row >= 0 ? row + 1 : 0;
            pressPoint = point;
            // pressedPlayer is reset to 0, so the moves after a Ctrl press are ignored.
            if (pressedPlayer && (event->modifiers() & Qt::ControlModifier)) {
                // Not the start of a drag: the selection changes, not the player's place.
                emit playerToggled(std::exchange(pressedPlayer, 0));
            } else if (pressedPlayer) {
                emit playerChosen(pressedPlayer);
            }
        }
        break;
    case QEvent::MouseMove:
        // The drag starts once the pointer has gone the application's drag distance from the
        // press, measured as a Manhattan length; after that every move is reported, however small.
        // Example: a press at (10, 5) and a move to (14, 9) have gone 4 + 4 = 8.
        if (pressedPlayer && (event->buttons() & Qt::LeftButton)
            && (dragging
                || (point - pressPoint).manhattanLength() >= QApplication::startDragDistance())) {
            if (!dragging) {
                dragging = true;
                table->viewport()->setCursor(Qt::ClosedHandCursor);
            }
            // The position is in global screen coordinates, since the drag, as the tooltip says,
            // ends on the pitch, outside this panel.
            emit playerDragged(pressedPlayer, event->globalPosition().toPoint());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::LeftButton) {
            if (dragging) {
                table->viewport()->unsetCursor();
                // A release without a drag emits nothing; the player was already chosen at the
                // press.
                emit playerDropped(pressedPlayer, event->globalPosition().toPoint());
            }
            // Reset after every left release, so the next press starts afresh.
            pressedPlayer = 0;
            dragging = false;
        }
        break;
    default:
        break;
    }
    // The event is consumed in every case, presses of other buttons included.
    return true;
}
