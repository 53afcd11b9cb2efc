#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tests/support/fakeprompt.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include <QAccessible>
#include <QApplication>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <memory>

namespace {

// The names and places worked out here, apart from the program's geometry and words: the
// panel's words, a cell counted by its code's own digits.
QString areaName(int area)
{
    return area == 18 ? QStringLiteral("Ball area 18, the centre")
                      : QStringLiteral("Ball area %1").arg(area);
}

QString placeText(int code)
{
    if (code >= 0xF0) {
        return QStringLiteral("no place");
    }
    const int column = code >> 4;
    const int row = code & 15;
    const QString flank = column >= 10 ? QStringLiteral("left")
        : column >= 5                  ? QStringLiteral("centre")
                                       : QStringLiteral("right");
    return QStringLiteral("column %1, row %2, %3, %4")
        .arg(column)
        .arg(row)
        .arg(flank, row >= 8 ? QStringLiteral("other half") : QStringLiteral("own half"));
}

QRect areaRect(int area)
{
    const int k = 35 - area;
    const int left = area == 11 ? 405 : 9 + 100 * (k % 5);
    return { left, 30 + 90 * (k / 5), 100, 90 };
}

QString playerName(int player, int code)
{
    return QStringLiteral("Player %1: %2").arg(player).arg(placeText(code));
}

// What a reader hears of a formation: the area, then each player and his place.
QString formationText(int area, const std::function<int(int, int)> &code = fixtureCode)
{
    QStringList players;
    for (int player = 1; player <= 10; ++player) {
        const int c = code(player, area);
        players << (c >= 0xF0 ? QStringLiteral("player %1 without a place").arg(player)
                              : QStringLiteral("player %1 at %2").arg(player).arg(placeText(c)));
    }
    return areaName(area) + QStringLiteral(": ") + players.join(QStringLiteral("; "));
}

QAccessibleInterface *findPitch(QAccessibleInterface *node)
{
    if (node->role() == QAccessible::Canvas) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = findPitch(node->child(i))) {
            return found;
        }
    }
    return nullptr;
}

QMap<QString, QRect> namedChildren(QAccessibleInterface *pitch, QAccessible::Role role)
{
    QMap<QString, QRect> found;
    for (int i = 0; i < pitch->childCount(); ++i) {
        QAccessibleInterface *child = pitch->child(i);
        if (child->role() == role) {
            found.insert(child->text(QAccessible::Name), child->rect());
        }
    }
    return found;
}

// Player 3 has no place in area 18; players 2 and 7 share a cell there.
int codeWithOddPlaces(int player, int area)
{
    if (area == 18 && player == 3) {
        return 0xF7;
    }
    return fixtureCode(player == 2 && area == 18 ? 7 : player, area);
}

// A window with a file open, and its pitch as a screen reader finds it.
struct OpenWindow
{
    OpenWindow(bool editor, const QString &path)
        : prompt({ path })
    {
        if (editor) {
            auto *editorWindow = new EditorWindow;
            window.reset(editorWindow);
            editorWindow->openFile(path);
            pitchWidget = editorWindow->pitch();
        } else {
            auto *form = new Form1(prompt.prompt());
            window.reset(form);
            openTactic(*form);
            pitchWidget = form->pitch();
        }
        window->show();
        pitch = findPitch(QAccessible::queryAccessibleInterface(window.get()));
    }

    void showArea(int area) const
    {
        if (auto *form = qobject_cast<Form1 *>(window.get())) {
            clickArea(*form, area);
        } else {
            QTest::mouseClick(pitchWidget, Qt::LeftButton, {}, areaRect(area).center());
        }
    }

    QAccessibleInterface *child(const QString &name) const
    {
        for (int i = 0; i < pitch->childCount(); ++i) {
            if (pitch->child(i)->text(QAccessible::Name) == name) {
                return pitch->child(i);
            }
        }
        return nullptr;
    }

    FakePrompt prompt;
    std::unique_ptr<QWidget> window;
    QWidget *pitchWidget = nullptr;
    QAccessibleInterface *pitch = nullptr;
};

// What Qt hands a screen reader about the pitch and its children, in order: the kind of
// event and the name of what it is about, read when the event is sent.
QStringList told;
const QObject *watchedPitch = nullptr;

QString eventKind(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::Focus:
        return QStringLiteral("focus");
    case QAccessible::NameChanged:
        return QStringLiteral("name");
    case QAccessible::LocationChanged:
        return QStringLiteral("location");
    case QAccessible::DescriptionChanged:
        return QStringLiteral("description");
    default:
        return QString::number(type, 16);
    }
}

void recordTold(QAccessibleEvent *event)
{
    // The window's notice, which a reader speaks as it shows.
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()
        && event->accessibleInterface()->role() == QAccessible::Notification) {
        told.append(QStringLiteral("notice ")
                    + event->accessibleInterface()->text(QAccessible::Name));
        return;
    }
    // A child of the pitch has no object of its own.
    if (event->object() && event->object() != watchedPitch) {
        return;
    }
    QAccessibleInterface *item = event->accessibleInterface();
    const bool ofPitch = item
        && (item->object() == watchedPitch
            || (item->parent() && item->parent()->object() == watchedPitch));
    if (ofPitch) {
        const QAccessible::Text text = event->type() == QAccessible::DescriptionChanged
            ? QAccessible::Description
            : QAccessible::Name;
        told.append(eventKind(event->type()) + u' ' + item->text(text));
    }
}

} // namespace

using Action = std::function<void(const OpenWindow &)>;
Q_DECLARE_METATYPE(Action)

/// The pitch in each window as a screen reader walks it: the pitch, its 35 areas and ten
/// markers, named by number and place, with their rectangles on the screen, their states, what
/// lies under a point, and the events that tell of each change.
class PitchAccessibleInterfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void treeOfEachWindow_data();
    void treeOfEachWindow();
    void viewerBeforeAnyFile();
    void statesOfChildren_data();
    void statesOfChildren();
    void childUnderPoint_data();
    void childUnderPoint();
    void eventsOfChanges_data();
    void eventsOfChanges();
    void tableOfAreas_data();
    void tableOfAreas();
    void pressAction_data();
    void pressAction();
    void digitKeepsReaderOnPitch();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    QString oddPath;
};

void PitchAccessibleInterfaceTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    dir = std::make_unique<QTemporaryDir>();
    path = writeFixture(*dir, QStringLiteral("team.tac"), tacticsBytes(400));
    oddPath = writeFixture(*dir, QStringLiteral("odd.tac"), tacticsBytes(400, codeWithOddPlaces));
}

void PitchAccessibleInterfaceTest::treeOfEachWindow_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("area");
    QTest::newRow("viewer, area 18") << false << 18;
    QTest::newRow("viewer, area 1") << false << 1;
    QTest::newRow("viewer, area 11") << false << 11;
    QTest::newRow("editor, area 18") << true << 18;
    QTest::newRow("editor, area 35") << true << 35;
}

void PitchAccessibleInterfaceTest::treeOfEachWindow()
{
    QFETCH(bool, editor);
    QFETCH(int, area);
    const OpenWindow open(editor, path);
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));
    open.showArea(area);

    QAccessibleInterface *pitch = open.pitch;
    QVERIFY(pitch);
    QCOMPARE(pitch->object(), open.pitchWidget);
    QCOMPARE(pitch->text(QAccessible::Name), QStringLiteral("Pitch, showing ") + areaName(area));
    QVERIFY(pitch->state().focusable);
    const QPoint origin = open.pitchWidget->mapToGlobal(QPoint(0, 0));

    const QMap<QString, QRect> areas = namedChildren(pitch, QAccessible::Cell);
    QCOMPARE(areas.size(), 35);
    for (int a = 1; a <= 35; ++a) {
        QCOMPARE(areas.value(areaName(a)), areaRect(a).translated(origin));
    }
    const QMap<QString, QRect> markers = namedChildren(pitch, QAccessible::Graphic);
    QCOMPARE(markers.size(), 10);
    for (int player = 1; player <= 10; ++player) {
        const int code = fixtureCode(player, area);
        const QString name = playerName(player, code);
        QVERIFY2(markers.contains(name), qPrintable(name));
        QCOMPARE(markers.value(name), QRect(markerOrigin(code), QSize(17, 17)).translated(origin));
    }
}

void PitchAccessibleInterfaceTest::viewerBeforeAnyFile()
{
    Form1 form;
    QAccessibleInterface *pitch = findPitch(QAccessible::queryAccessibleInterface(&form));
    QVERIFY(pitch);
    QCOMPARE(pitch->text(QAccessible::Name), QStringLiteral("Pitch"));
    const QMap<QString, QRect> markers = namedChildren(pitch, QAccessible::Graphic);
    for (int player = 1; player <= 10; ++player) {
        QVERIFY(markers.contains(QStringLiteral("Player %1: no place").arg(player)));
    }
}

void PitchAccessibleInterfaceTest::statesOfChildren_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("placeless");
    using Keys = QList<int>;
    // The frame comes into sight on the area shown, and an area to the right on the screen has
    // a lower number. The editor has no frame: its arrows move the selection, which the keyboard
    // is on.
    QTest::newRow("viewer, no frame") << false << 18 << Keys {} << 0 << 3;
    QTest::newRow("viewer, frame on the centre")
        << false << 18 << Keys { Qt::Key_Right } << 18 << 3;
    QTest::newRow("viewer, frame moved right")
        << false << 18 << Keys { Qt::Key_Right, Qt::Key_Right } << 17 << 3;
    QTest::newRow("viewer, frame moved up, area 1 shown")
        << false << 1 << Keys { Qt::Key_Up, Qt::Key_Up } << 6 << 0;
    QTest::newRow("viewer, Enter shows where the keys are")
        << false << 1 << Keys { Qt::Key_Return } << 1 << 0;
    QTest::newRow("editor, area 18") << true << 18 << Keys {} << 18 << 3;
    QTest::newRow("editor, area 35") << true << 35 << Keys {} << 35 << 0;
}

void PitchAccessibleInterfaceTest::statesOfChildren()
{
    QFETCH(bool, editor);
    QFETCH(int, shown);
    QFETCH(QList<int>, keys);
    QFETCH(int, focused);
    QFETCH(int, placeless);
    const OpenWindow open(editor, oddPath);
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));
    open.showArea(shown);
    open.pitchWidget->setFocus();
    for (const int key : keys) {
        QTest::keyClick(open.pitchWidget, static_cast<Qt::Key>(key));
    }

    for (int area = 1; area <= 35; ++area) {
        const QAccessible::State state = open.child(areaName(area))->state();
        QVERIFY(state.selectable && state.focusable);
        QCOMPARE(state.selected, area == shown);
        QCOMPARE(state.focused, area == focused);
    }
    for (int player = 1; player <= 10; ++player) {
        const QAccessibleInterface *marker = open.pitch->child(35 + player - 1);
        QCOMPARE(marker->role(), QAccessible::Graphic);
        QCOMPARE(marker->state().invisible, player == placeless);
        QCOMPARE(marker->text(QAccessible::Name).endsWith(QStringLiteral(": no place")),
                 player == placeless);
    }
}

void PitchAccessibleInterfaceTest::childUnderPoint_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("lifted");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("area");
    // In area 18 players 2 and 7 share a cell: the viewer draws 7 over 2; the editor moves 2
    // 12 pixels to the left, so that the markers overlap in a strip 5 pixels wide.
    const QPoint shared = markerOrigin(fixtureCode(7, 18));
    const auto middleOf
        = [](int player) { return markerOrigin(fixtureCode(player, 18)) + QPoint(8, 8); };
    QTest::newRow("viewer, one cell") << false << 0 << shared + QPoint(8, 8) << 7 << 0;
    QTest::newRow("viewer, player 1") << false << 0 << middleOf(1) << 1 << 0;
    QTest::newRow("viewer, player 10") << false << 0 << middleOf(10) << 10 << 0;
    // Where the zones of areas 11 and 12 overlap, zone 12 takes the pointer.
    QTest::newRow("viewer, areas 11 and 12") << false << 0 << QPoint(406, 400) << 0 << 12;
    QTest::newRow("editor, one cell, overlap") << true << 0 << shared + QPoint(2, 8) << 7 << 0;
    QTest::newRow("editor, one cell, the one aside")
        << true << 0 << shared - QPoint(10, -8) << 2 << 0;
    QTest::newRow("editor, one cell, the one aside lifted")
        << true << 2 << shared + QPoint(2, 8) << 2 << 0;
    QTest::newRow("editor, one cell, the other lifted")
        << true << 7 << shared + QPoint(2, 8) << 7 << 0;
    QTest::newRow("editor, player 10, 1 lifted") << true << 1 << middleOf(10) << 10 << 0;
    QTest::newRow("editor, player 1") << true << 0 << middleOf(1) << 1 << 0;
    QTest::newRow("editor, bare area")
        << true << 0 << areaRect(23).topLeft() + QPoint(3, 3) << 0 << 23;
}

// The reader names the marker that the pointer takes there: the one drawn in front.
void PitchAccessibleInterfaceTest::childUnderPoint()
{
    QFETCH(bool, editor);
    QFETCH(int, lifted);
    QFETCH(QPoint, point);
    QFETCH(int, player);
    QFETCH(int, area);
    const OpenWindow open(editor, oddPath);
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));
    open.showArea(18);
    if (lifted) {
        QTest::keyClick(open.pitchWidget, static_cast<Qt::Key>(Qt::Key_0 + lifted % 10));
    }

    const QPoint global = open.pitchWidget->mapToGlobal(point);
    const QAccessibleInterface *found = open.pitch->childAt(global.x(), global.y());
    QVERIFY(found);
    QCOMPARE(found->text(QAccessible::Name),
             player ? playerName(player, codeWithOddPlaces(player, 18)) : areaName(area));
    if (auto *editorWindow = qobject_cast<EditorWindow *>(open.window.get())) {
        // The pointer comes from elsewhere, as it may already stand there.
        QTest::mouseMove(open.pitchWidget, QPoint(1, 1));
        QTest::mouseMove(open.pitchWidget, point);
        const QString pointed = editorWindow->pointerText();
        // Over a marker, that player and his place; elsewhere, the area alone.
        QVERIFY2(player ? pointed.startsWith(QStringLiteral("Player %1 at ").arg(player))
                        : !pointed.contains(QStringLiteral("layer ")),
                 qPrintable(pointed));
    }
}

void PitchAccessibleInterfaceTest::eventsOfChanges_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<Action>("before");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("expected");
    const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) -> Action {
        return [key, modifiers](const OpenWindow &open) {
            QTest::keyClick(open.pitchWidget, key, modifiers);
        };
    };
    const auto show = [](int area) -> Action {
        return [area](const OpenWindow &open) { open.showArea(area); };
    };
    const auto then = [](Action first, Action second) -> Action {
        return [first, second](const OpenWindow &open) {
            first(open);
            second(open);
        };
    };
    // Each player stands on another row in another area, so that all ten move.
    const auto movedTo = [](int area) {
        QStringList moved;
        for (int player = 1; player <= 10; ++player) {
            const QString name = playerName(player, fixtureCode(player, area));
            moved << QStringLiteral("location ") + name << QStringLiteral("name ") + name;
        }
        return moved;
    };
    const QString showing = QStringLiteral("name Pitch, showing ");

    const auto described
        = [](const QString &text) { return QStringLiteral("description ") + text; };
    // A result: the pitch's description, and the notice spoken at once.
    const auto result = [described](const QString &text) {
        return QStringList { described(text), QStringLiteral("notice ") + text };
    };
    const auto focused = [](int area) { return QStringLiteral("focus ") + areaName(area); };
    const auto keys = [key](QList<Qt::Key> keys) -> Action {
        return [keys, key](const OpenWindow &open) {
            for (const Qt::Key k : keys) {
                key(k)(open);
            }
        };
    };

    // The first arrow shows the keyboard on the area shown; each arrow is told as the focus of
    // the area, which a reader speaks, and as the pitch's description: no notice besides.
    // Every other change is a result: described, and noticed.
    QTest::newRow("viewer, first arrow onto the area shown")
        << false << show(1) << key(Qt::Key_Right)
        << QStringList { focused(1), described(areaName(1)) };
    QTest::newRow("viewer, arrow to the right")
        << false << then(show(18), key(Qt::Key_Right)) << key(Qt::Key_Right)
        << QStringList { focused(17), described(areaName(17)) };
    // A reader passes over focus in a window that is not active: the area is noticed too.
    const Action elsewhere = [](const OpenWindow &open) {
        auto *other = new QWidget(open.window.get(), Qt::Window);
        other->show();
        QApplication::setActiveWindow(other);
    };
    QTest::newRow("viewer, arrow in a window not active")
        << false << then(show(18), then(key(Qt::Key_Right), elsewhere)) << key(Qt::Key_Right)
        << QStringList { focused(17), described(areaName(17)),
                         QStringLiteral("notice ") + areaName(17) };
    QTest::newRow("viewer, another area shown")
        << false << show(18) << show(1)
        << movedTo(1) + QStringList { showing + areaName(1) } + result(formationText(1));
    QTest::newRow("viewer, the same area again")
        << false << show(18) << show(18) << result(formationText(18));
    QTest::newRow("viewer, Enter on the keyboard's area")
        << false << then(show(18), keys({ Qt::Key_Right, Qt::Key_Up })) << key(Qt::Key_Return)
        << movedTo(23) + QStringList { showing + areaName(23) } + result(formationText(23));
    QTest::newRow("viewer, Space before any arrow")
        << false << show(1) << key(Qt::Key_Space) << result(formationText(1));
    QTest::newRow("viewer, a digit tells the player")
        << false << show(18) << key(Qt::Key_9) << result(playerName(9, fixtureCode(9, 18)));
    QTest::newRow("viewer, 0 tells player 10")
        << false << show(18) << key(Qt::Key_0) << result(playerName(10, fixtureCode(10, 18)));
    QTest::newRow("editor, another area shown")
        << true << Action([](const OpenWindow &) {}) << show(35)
        << QStringList { showing + areaName(35) } + movedTo(35) + result(formationText(35));
    QTest::newRow("editor, arrow")
        << true << Action([](const OpenWindow &) {}) << key(Qt::Key_Up)
        << QStringList { showing + areaName(23) } + movedTo(23) + result(formationText(23));
    QTest::newRow("editor, a digit tells the player")
        << true << Action([](const OpenWindow &) {}) << key(Qt::Key_4)
        << result(playerName(4, fixtureCode(4, 18)));
    // Player 4 stands in column 3, row 2; one cell up on the screen, row 3 is free.
    QTest::newRow("editor, player moved")
        << true << key(Qt::Key_4) << key(Qt::Key_Up, Qt::ShiftModifier)
        << QStringList { QStringLiteral("location ") + playerName(4, 0x33),
                         QStringLiteral("name ") + playerName(4, 0x33) }
            + result(QStringLiteral("Done: Move Player 4 to column 3, row 3 in Ball Area 18."));
    QTest::newRow("editor, move undone")
        << true << then(key(Qt::Key_4), key(Qt::Key_Up, Qt::ShiftModifier))
        << key(Qt::Key_Z, Qt::ControlModifier)
        << QStringList { QStringLiteral("location ") + playerName(4, fixtureCode(4, 18)),
                         QStringLiteral("name ") + playerName(4, fixtureCode(4, 18)) }
            + result(QStringLiteral("Undone: Move Player 4 to column 3, row 3 in Ball Area 18; "
                                    "player 4 is back at column 3, row 2."));
}

// Every change a user makes is told: the area the keyboard moves to, the area shown, and
// each player that moves, with the name a reader then reads.
void PitchAccessibleInterfaceTest::eventsOfChanges()
{
    QFETCH(bool, editor);
    QFETCH(Action, before);
    QFETCH(Action, action);
    QFETCH(QStringList, expected);
    const OpenWindow open(editor, path);
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));
    before(open);
    // Qt tells nothing while no screen reader listens: the test listens as one.
    QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordTold);
    watchedPitch = open.pitchWidget;
    told.clear();
    action(open);
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
    QCOMPARE(told, expected);
}

void PitchAccessibleInterfaceTest::tableOfAreas_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Rows from the bottom goal line, columns from the right, as the areas are numbered.
    QTest::newRow("viewer, area 1") << false << 1 << 0 << 0;
    QTest::newRow("viewer, area 5") << false << 5 << 0 << 4;
    QTest::newRow("viewer, area 11") << false << 11 << 2 << 0;
    QTest::newRow("viewer, area 18") << false << 18 << 3 << 2;
    QTest::newRow("editor, area 31") << true << 31 << 6 << 0;
    QTest::newRow("editor, area 35") << true << 35 << 6 << 4;
}

// The areas make a table of seven rows and five columns: each cell knows its row and column,
// the table finds the cell at each, and the area shown is the selected cell.
void PitchAccessibleInterfaceTest::tableOfAreas()
{
    QFETCH(bool, editor);
    QFETCH(int, area);
    QFETCH(int, row);
    QFETCH(int, column);
    const OpenWindow open(editor, path);
    open.showArea(area);

    QAccessibleTableInterface *table = open.pitch->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(table->columnCount(), 5);
    QAccessibleInterface *cell = open.child(areaName(area));
    QVERIFY(cell);
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), column);
    QCOMPARE(place->table(), open.pitch);
    QVERIFY(place->isSelected());
    QCOMPARE(table->cellAt(row, column), cell);
    QCOMPARE(table->selectedCells(), QList { cell });
    QCOMPARE(table->cellAt(7, 0), nullptr);
    QCOMPARE(table->cellAt(0, 5), nullptr);
    // A marker is no cell of the table.
    QCOMPARE(open.pitch->child(35)->tableCellInterface(), nullptr);
}

void PitchAccessibleInterfaceTest::pressAction_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("odd");
    QTest::newRow("viewer") << false << 27 << false;
    QTest::newRow("editor") << true << 4 << false;
    // Pressed on the area shown, which is told again; player 3 has no place there.
    QTest::newRow("viewer, the area shown, a player without a place") << false << 18 << true;
    QTest::newRow("editor, the area shown, a player without a place") << true << 18 << true;
}

// A reader presses an area's cell: that area's formation is shown, as by a click.
void PitchAccessibleInterfaceTest::pressAction()
{
    QFETCH(bool, editor);
    QFETCH(int, area);
    QFETCH(bool, odd);
    const OpenWindow open(editor, odd ? oddPath : path);
    QAccessibleInterface *cell = open.child(areaName(area));
    QVERIFY(cell);
    QAccessibleActionInterface *action = cell->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(open.pitch->text(QAccessible::Name),
             QStringLiteral("Pitch, showing ") + areaName(area));
    const std::function<int(int, int)> code
        = odd ? std::function<int(int, int)>(codeWithOddPlaces) : fixtureCode;
    const QAccessibleInterface *marker = open.pitch->child(35 + 6 - 1);
    QCOMPARE(marker->text(QAccessible::Name), playerName(6, code(6, area)));
    QCOMPARE(open.pitch->text(QAccessible::Description), formationText(area, code));
    QVERIFY(open.pitch->child(35)->actionInterface() == nullptr);
}

// In the editor a digit selects a player in the panel too; the reader's focus stays on the pitch
// with the keyboard, and the panel's table is named after the area it lists.
void PitchAccessibleInterfaceTest::digitKeepsReaderOnPitch()
{
    const OpenWindow open(true, path);
    QVERIFY(QTest::qWaitForWindowExposed(open.window.get()));
    open.pitchWidget->setFocus();
    QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    static QList<const QObject *> focusedObjects;
    focusedObjects.clear();
    const QAccessible::UpdateHandler previous
        = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
              if (event->type() == QAccessible::Focus) {
                  focusedObjects.append(event->object());
              }
          });
    QTest::keyClick(open.pitchWidget, Qt::Key_4);
    QTest::keyClick(open.pitchWidget, Qt::Key_7);
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);

    QVERIFY2(
        focusedObjects.isEmpty(),
        qPrintable(focusedObjects.isEmpty() ? QString()
                                            : focusedObjects.first()->objectName()
                           + QLatin1String(focusedObjects.first()->metaObject()->className())));
    QVERIFY(open.pitchWidget->hasFocus());
    auto *panelTable = open.window->findChild<QTableWidget *>();
    QVERIFY(panelTable);
    QCOMPARE(panelTable->selectionModel()->selectedRows(),
             QModelIndexList { panelTable->model()->index(6, 0) });
    QCOMPARE(QAccessible::queryAccessibleInterface(panelTable)->text(QAccessible::Name),
             QStringLiteral("Players of ball area 18"));
    open.showArea(29);
    QCOMPARE(QAccessible::queryAccessibleInterface(panelTable)->text(QAccessible::Name),
             QStringLiteral("Players of ball area 29"));
}

QTEST_MAIN(PitchAccessibleInterfaceTest)
#include "pitchaccessibleinterface_test.moc"
