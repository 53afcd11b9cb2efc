/*
 * Turns menu commands, pitch keys and clicks into changes to an AreaSelection of ball areas and to
 * a set of chosen players, and announces each change through signals. Every area change except
 * reset and areaShown passes through changeAreas, which notes the selected and shown areas, runs
 * the change, then emits showArea, areasChanged and reported only for what differs. Player changes
 * edit the chosen set and the current player directly, emit playersChanged and usually report the
 * new set as text. reset and areaShown change the selection without reporting it, for the window
 * to call when it starts on a tactic or shows an area.
 */
#include "tacedit/selectioncommands.h"

#include "keyboard/arrowkeys.h"
#include "words/numberlist.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

using namespace tactics;

namespace {

QAction *namedAction(QObject *parent, const QString &text, const char *name,
                     const QKeySequence &keys)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

} // namespace

SelectionCommands::SelectionCommands(QObject *parent)
    : QObject(parent)
{
}

void SelectionCommands::addMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Select"));
    // `select` is a pointer to an AreaSelection member, so each menu entry calls its own selection
    // method. The change always gives true, and `tell` is true, so the resulting areas are always
    // reported.
    const auto add = [this, menu](const QString &text, const char *name, const QKeySequence &keys,
                                  void (AreaSelection::*select)()) {
        QAction *action = namedAction(menu, text, name, keys);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, select] {
            changeAreas(
                [this, select] {
                    (selection.*select)();
                    return true;
                },
                true);
        });
    };
    add(tr("Select &Row"), "selectRow", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        &AreaSelection::selectRow);
    add(tr("Select &Column"), "selectColumn", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        &AreaSelection::selectColumn);
    add(tr("Select &All Areas"), "selectAllAreas", QKeySequence(Qt::CTRL | Qt::Key_A),
        &AreaSelection::selectAll);
    // This goes through selectOnly, whose `tell` is false: it is reported only when several areas
    // were selected before or after.
    QAction *only = namedAction(menu, tr("Select &Only This Area"), "selectOnlyThisArea",
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    menu->addAction(only);
    connect(only, &QAction::triggered, this, [this] { selectOnly(selection.shown()); });
    menu->addSeparator();
    QAction *everyone = namedAction(menu, tr("Select All &Players"), "selectAllPlayers",
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    menu->addAction(everyone);
    connect(everyone, &QAction::triggered, this, &SelectionCommands::selectAllPlayers);
}

void SelectionCommands::addPitchKeys(QWidget *pitch)
{
    // Each key is a WidgetShortcut action owned by the pitch, so it fires only while the pitch has
    // focus.
    const auto addKey = [pitch](const QKeySequence &keys, auto slot) {
        auto *action = new QAction(pitch);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, pitch, slot);
        pitch->addAction(action);
    };
    for (const int key : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down }) {
        const QPoint step = *arrowStep(key);
        // walk and extend give false when they make no change, and changeAreas then reports
        // edgeText instead of the areas.
        addKey(QKeySequence(Qt::CTRL | Qt::Key(key)), [this, step] {
            changeAreas([this, step] { return selection.walk(step.x(), step.y()); }, true,
                        edgeText());
        });
        addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key)), [this, step] {
            changeAreas([this, step] { return selection.extend(step.x(), step.y()); }, true,
                        edgeText());
        });
    }
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Space), [this] { toggleShown(); });
    for (int player = 1; player <= playerCount; ++player) {
        // Player 10 gives 10 % 10 = 0, so Ctrl+0 toggles player 10 and Ctrl+1 to Ctrl+9 toggle
        // players 1 to 9.
        const int digit = player % 10;
        addKey(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit)),
               [this, player] { togglePlayer(player); });
    }
}

void SelectionCommands::changeAreas(const std::function<bool()> &change, bool tell,
                                    const QString &refusal)
{
    // Both are taken before the change so that each signal below fires only for what the change
    // actually altered.
    const std::vector<AreaNumber> before = selection.areas();
    const AreaNumber shownBefore = selection.shown();
    // A refused change emits only the refusal; none of the other signals below are sent.
    if (!change()) {
        emit reported(refusal);
        return;
    }
    if (selection.shown() != shownBefore) {
        emit showArea(selection.shown());
    }
    const std::vector<AreaNumber> after = selection.areas();
    if (after != before) {
        emit areasChanged();
    }
    // For example, extendToArea always reports. selectOnly reports going from {3, 4} to {4},
    // because two areas were selected before, but going from {3} to {5} it only emits
    // areasChanged, with no report.
    if (tell || (after != before && (before.size() > 1 || after.size() > 1))) {
        emit reported(areasText());
    }
}

QString SelectionCommands::edgeText()
{
    return tr("No area that way: the selection is at the edge of the pitch.");
}

QString SelectionCommands::areasText() const
{
    const std::vector<AreaNumber> areas = selection.areas();
    // One area is named on its own; any other count is given with the list of area numbers.
    if (areas.size() == 1) {
        return tr("Only Ball Area %1 is selected.").arg(areas.front());
    }
    return tr("%1 areas selected: %2.").arg(areas.size()).arg(numberList(areas));
}

void SelectionCommands::reset(AreaNumber area)
{
    // Unlike the commands below, this emits both change signals without comparing before and
    // after, and reports nothing.
    selection.selectOnly(area);
    chosen.clear();
    current = 0;
    emit areasChanged();
    emit playersChanged();
}

void SelectionCommands::areaShown(AreaNumber area)
{
    // Told by the pitch, which announces the area shown; a play showing area after area would
    // have its own report talked over.
    const std::vector<AreaNumber> before = selection.areas();
    selection.show(area);
    // showArea is never emitted here, since the area comes from what the window already shows.
    if (selection.areas() != before) {
        emit areasChanged();
    }
}

void SelectionCommands::selectOnly(AreaNumber area)
{
    changeAreas(
        [this, area] {
            selection.selectOnly(area);
            return true;
        },
        false);
}

void SelectionCommands::toggleArea(AreaNumber area)
{
    changeAreas([this, area] { return selection.toggle(area); }, true,
                tr("Ball Area %1 stays selected: it is the only area selected.").arg(area));
}

void SelectionCommands::extendToArea(AreaNumber area)
{
    changeAreas(
        [this, area] {
            selection.selectRectangle(area);
            return true;
        },
        true);
}

void SelectionCommands::toggleShown()
{
    toggleArea(selection.shown());
}

void SelectionCommands::choosePlayer(int player)
{
    // Taken before the clear: going from several chosen players to one is reported, going from one
    // player to another is not.
    const bool several = chosen.size() > 1;
    chosen.clear();
    if (player) {
        chosen.insert(player);
    }
    current = player;
    emit playersChanged();
    if (several) {
        emit reported(playersText());
    }
}

void SelectionCommands::selectAllPlayers()
{
    for (int player = 1; player <= playerCount; ++player) {
        chosen.insert(player);
    }
    // An existing current player stays in front; with none, player 1 becomes current.
    if (!current) {
        current = 1;
    }
    emit playersChanged();
    emit reported(playersText());
}

void SelectionCommands::togglePlayer(int player)
{
    // Removing the current player makes the highest remaining one current. For example, chosen {2,
    // 5, 7} with current 5: toggling 5 leaves {2, 7} with current 7, and removing the last player
    // leaves 0. Adding a player always makes him current.
    if (chosen.erase(player)) {
        if (current == player) {
            current = chosen.empty() ? 0 : *chosen.rbegin();
        }
    } else {
        chosen.insert(player);
        current = player;
    }
    emit playersChanged();
    emit reported(playersText());
}

QString SelectionCommands::playersText() const
{
    if (chosen.empty()) {
        return tr("No player is selected.");
    }
    if (chosen.size() == 1) {
        return tr("Only Player %1 is selected.").arg(*chosen.begin());
    }
    return tr("Players %1 selected.").arg(numberList(chosen));
}

// A tab separates each line's keys from what they do. The lines for Shift+arrow keys and Ctrl+V
// describe keys this class does not bind, so this text must follow whatever code binds them.
QString SelectionCommands::keyboardLines()
{
    return tr("Several areas and players:\n"
              "Ctrl+click\tadd an area or a player to the selection, or take it out\n"
              "Shift+click\tselect the rectangle of areas from the shown one to that one\n"
              "Ctrl+arrow key\tshow the next area, adding it to the selection\n"
              "Ctrl+Shift+arrow key\tgrow or shrink the rectangle of areas from the shown one\n"
              "Ctrl+Space\ttake the shown area out of the selection and show the nearest "
              "selected one\n"
              "Ctrl+1 to Ctrl+0\tadd player 1 to 10 to the selection, or take him out\n"
              "Shift+arrow key\tmove every selected player one cell in every selected area\n"
              "Ctrl+Shift+R\tselect the shown area's row\n"
              "Ctrl+Shift+C\tselect the shown area's column\n"
              "Ctrl+A\tselect all 35 areas\n"
              "Ctrl+Shift+A\tselect only the shown area\n"
              "Ctrl+V, Formation menu\tpaste, mirror or make symmetric every selected area as "
              "one step to undo");
}
