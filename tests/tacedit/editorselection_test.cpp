#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playerpanel.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include "tests/support/tacticsfixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// A click on an area is its number made negative; anything else is a key.
using Gestures = QList<QPair<int, int>>; // area or key, modifiers
using Areas = QList<int>;

namespace {

constexpr int ctrl = Qt::ControlModifier;
constexpr int shift = Qt::ShiftModifier;

QList<int> listOf(const tactics::AreaCodes &codes)
{
    return { codes.begin(), codes.end() };
}

QList<int> codesOf(EditorWindow &window, int area)
{
    QList<int> codes;
    for (int player = 1; player <= 10; ++player) {
        codes.append(window.document()->tactic().code(player, area));
    }
    return codes;
}

Areas selected(EditorWindow &window)
{
    Areas areas;
    for (const int area : window.selectedAreas()) {
        areas.append(area);
    }
    return areas;
}

void clickArea(EditorWindow &window, int area, int modifiers = 0)
{
    QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                      areaRect(area).center());
}

void perform(EditorWindow &window, const Gestures &gestures)
{
    for (const auto &[what, modifiers] : gestures) {
        if (what < 0) {
            clickArea(window, -what, modifiers);
        } else {
            QTest::keyClick(window.pitch(), Qt::Key(what), Qt::KeyboardModifiers(modifiers));
        }
    }
}

/// A point of `area` that no marker covers, where the pitch itself shows.
QPoint bareSpot(EditorWindow &window, int area)
{
    const QRect rect = areaRect(area).adjusted(4, 4, -4, -4);
    for (int y = rect.top(); y <= rect.bottom(); y += 3) {
        for (int x = rect.left(); x <= rect.right(); x += 3) {
            bool bare = true;
            for (int player = 1; player <= 10; ++player) {
                bare = bare
                    && !EditPitch::markerArea(window.pitch()->markerOrigin(player))
                            .adjusted(-2, -2, 2, 2)
                            .contains(x, y);
            }
            if (bare) {
                return { x, y };
            }
        }
    }
    return {};
}

} // namespace

class EditorSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void clicksAndKeysSelectAreas_data();
    void clicksAndKeysSelectAreas();
    void selectedAreasAreTinted();
    void pasteIntoSeveralAreasIsOneStep_data();
    void pasteIntoSeveralAreasIsOneStep();
    void playersMoveTogether();
    void mirrorAndSymmetryOverSeveralAreas();
    void everyMenuKeyIsInTheKeyboardReference();

private:
    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> dir;
    QString team;
};

void EditorSelectionTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("tacview"));
    QCoreApplication::setApplicationName(QStringLiteral("tacedit"));
}

void EditorSelectionTest::init()
{
    QSettings().clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    team = writeFixture(*dir, QStringLiteral("team.tac"), editorFixture());
}

// On the screen the top row holds areas 35 to 31 from the left, the next 30 to 26, and so on;
// the centre, 18, has 19 and 20 to its left, 17 and 16 to its right.
void EditorSelectionTest::clicksAndKeysSelectAreas_data()
{
    QTest::addColumn<Gestures>("gestures");
    QTest::addColumn<Areas>("areas");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("told");

    // One area selected as before is nothing new to tell.
    QTest::newRow("a click selects one")
        << Gestures { { -7, 0 } } << Areas { 7 } << 7 << "New tactic from the 4-4-2 sample.";
    QTest::newRow("shift+click, a rectangle")
        << Gestures { { -21, shift } } << Areas { 16, 17, 18, 21, 22, 23 } << 18
        << "6 areas selected: 16, 17, 18, 21, 22, 23.";
    QTest::newRow("ctrl+click adds") << Gestures { { -6, ctrl }, { -30, ctrl } }
                                     << Areas { 6, 18, 30 } << 18 << "3 areas selected: 6, 18, 30.";
    QTest::newRow("ctrl+click again takes out")
        << Gestures { { -6, ctrl }, { -6, ctrl } } << Areas { 18 } << 18
        << "Only Ball Area 18 is selected.";
    QTest::newRow("the shown area taken out, the nearest shown")
        << Gestures { { -6, ctrl }, { -19, ctrl }, { -18, ctrl } } << Areas { 6, 19 } << 19
        << "2 areas selected: 6, 19.";
    QTest::newRow("the only area stays")
        << Gestures { { -18, ctrl } } << Areas { 18 } << 18
        << "Ball Area 18 stays selected: it is the only area selected.";
    QTest::newRow("a plain click ends a selection")
        << Gestures { { -21, shift }, { -7, 0 } } << Areas { 7 } << 7
        << "Only Ball Area 7 is selected.";
    QTest::newRow("an arrow ends it too") << Gestures { { -21, shift }, { Qt::Key_Down, 0 } }
                                          << Areas { 13 } << 13 << "Only Ball Area 13 is selected.";
    QTest::newRow("ctrl+click within a rectangle")
        << Gestures { { -21, shift }, { -17, ctrl } } << Areas { 16, 18, 21, 22, 23 } << 18
        << "5 areas selected: 16, 18, 21, 22, 23.";
    QTest::newRow("ctrl+shift+arrows grow the rectangle") << Gestures {
        { Qt::Key_Left, ctrl | shift }, { Qt::Key_Left, ctrl | shift }, { Qt::Key_Up, ctrl | shift }
    } << Areas { 18, 19, 20, 23, 24, 25 } << 18 << "6 areas selected: 18, 19, 20, 23, 24, 25.";
    QTest::newRow("and shrink it") << Gestures { { Qt::Key_Left, ctrl | shift },
                                                 { Qt::Key_Left, ctrl | shift },
                                                 { Qt::Key_Right, ctrl | shift } }
                                   << Areas { 18, 19 } << 18 << "2 areas selected: 18, 19.";
    QTest::newRow("ctrl+arrows walk and keep")
        << Gestures { { Qt::Key_Right, ctrl }, { Qt::Key_Down, ctrl } } << Areas { 12, 17, 18 }
        << 12 << "3 areas selected: 12, 17, 18.";
    QTest::newRow("ctrl+space takes the shown one out")
        << Gestures { { Qt::Key_Right, ctrl }, { Qt::Key_Space, ctrl } } << Areas { 18 } << 18
        << "Only Ball Area 18 is selected.";
    QTest::newRow("not past the edge")
        << Gestures { { -16, 0 }, { Qt::Key_Right, ctrl } } << Areas { 16 } << 16
        << "No area that way: the selection is at the edge of the pitch.";
    QTest::newRow("the row") << Gestures { { -4, 0 }, { Qt::Key_R, ctrl | shift } }
                             << Areas { 1, 2, 3, 4, 5 } << 4 << "5 areas selected: 1, 2, 3, 4, 5.";
    QTest::newRow("the column") << Gestures { { -29, 0 }, { Qt::Key_C, ctrl | shift } }
                                << Areas { 4, 9, 14, 19, 24, 29, 34 } << 29
                                << "7 areas selected: 4, 9, 14, 19, 24, 29, 34.";
    QTest::newRow("all, then only this one")
        << Gestures { { Qt::Key_A, ctrl }, { Qt::Key_A, ctrl | shift } } << Areas { 18 } << 18
        << "Only Ball Area 18 is selected.";
}

void EditorSelectionTest::clicksAndKeysSelectAreas()
{
    QFETCH(Gestures, gestures);
    QFETCH(Areas, areas);
    QFETCH(int, shown);
    QFETCH(QString, told);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    perform(window, gestures);
    QCOMPARE(selected(window), areas);
    QCOMPARE(window.selectedArea(), shown);
    QCOMPARE(window.pitch()->shownArea(), shown);
    QVERIFY(window.panel()->areaText().contains(QString::number(shown)));
    QCOMPARE(window.resultText(), told);

    action(window, "selectAllAreas")->trigger();
    QCOMPARE(window.selectedAreas().size(), 35u);
    QCOMPARE(window.resultText(),
             QStringLiteral("35 areas selected: 1, 2, 3, 4, 5, 6, 7, 8, 9, "
                            "10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, "
                            "22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, "
                            "34, 35."));
    QCOMPARE(window.selectedArea(), shown);
}

void EditorSelectionTest::selectedAreasAreTinted()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    const QImage plain = window.pitch()->grab().toImage();

    clickArea(window, 21, shift);
    const QImage tinted = window.pitch()->grab().toImage();
    // A selected area is lighter where the pitch shows; one outside the selection is not.
    for (const int area : { 16, 17, 21, 22, 23, 18 }) {
        const QPoint spot = bareSpot(window, area);
        QVERIFY2(!spot.isNull(), qPrintable(QString::number(area)));
        const QColor before = plain.pixelColor(spot);
        const QColor after = tinted.pixelColor(spot);
        QVERIFY2(
            after.red() > before.red() + 20 && after.green() > before.green() + 20
                && after.blue() > before.blue() + 20,
            qPrintable(QStringLiteral("%1: %2 %3").arg(area).arg(before.name(), after.name())));
    }
    for (const int area : { 6, 19, 28 }) {
        const QPoint spot = bareSpot(window, area);
        QCOMPARE(tinted.pixelColor(spot), plain.pixelColor(spot));
    }
    // The markers stay as they are, and the shown area keeps its frame.
    for (int player = 1; player <= 10; ++player) {
        const QPoint probe = window.pitch()->markerOrigin(player) + QPoint(8, 2);
        QCOMPARE(tinted.pixelColor(probe), plain.pixelColor(probe));
    }
    const QRect frame = areaRect(18);
    QCOMPARE(tinted.pixelColor(frame.left() + 1, frame.center().y()), QColor(0, 0, 160));

    // A plain click takes the tint away, every pixel of it.
    clickArea(window, 18);
    QCOMPARE(window.pitch()->grab().toImage(), plain);
}

void EditorSelectionTest::pasteIntoSeveralAreasIsOneStep_data()
{
    QTest::addColumn<bool>("copiedHere");
    QTest::addColumn<QString>("name");
    QTest::newRow("copied from area 18") << true << "Paste Ball Area 18 into 6 areas";
    QTest::newRow("from other text") << false << "Paste Formation into 6 areas";
}

void EditorSelectionTest::pasteIntoSeveralAreasIsOneStep()
{
    QFETCH(bool, copiedHere);
    QFETCH(QString, name);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    fake.openAnswers.append(team);
    action(window, "open")->trigger();
    const tactics::Tactic before = window.document()->tactic();
    QTest::keyClick(window.pitch(), Qt::Key_C, Qt::ControlModifier);
    QList<int> pasted = codesOf(window, 18);
    if (!copiedHere) {
        pasted = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x1F };
        QGuiApplication::clipboard()->setText(QStringLiteral("10 11 12 13 14 15 16 17 18 1F"));
    }
    clickArea(window, 21, shift);
    QTest::keyClick(window.pitch(), Qt::Key_V, Qt::ControlModifier);

    const QList<int> areas { 16, 17, 18, 21, 22, 23 };
    for (int area = 1; area <= 35; ++area) {
        QCOMPARE(codesOf(window, area), areas.contains(area) ? pasted : listOf(before.codes(area)));
    }
    QUndoStack *stack = window.document()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), name);
    QCOMPARE(window.resultText(), QStringLiteral("Done: %1.").arg(name));
    QCOMPARE(action(window, "undo")->text(), QStringLiteral("&Undo %1").arg(name));

    // One undo gives back every byte.
    action(window, "undo")->trigger();
    QVERIFY(window.document()->tactic() == before);
    QCOMPARE(window.resultText(), QStringLiteral("Undone: %1.").arg(name));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(selected(window), areas);
    QVERIFY(fake.told.isEmpty());
}

void EditorSelectionTest::playersMoveTogether()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    // Area 17 with player 7 on the top row, area 18 with everybody on the second row from the
    // bottom; a code one more is a row higher.
    clickArea(window, 17);
    QGuiApplication::clipboard()->setText(QStringLiteral("01 11 21 31 41 51 6F 71 81 91"));
    QTest::keyClick(window.pitch(), Qt::Key_V, Qt::ControlModifier);
    clickArea(window, 18);
    QGuiApplication::clipboard()->setText(QStringLiteral("01 11 21 31 41 51 61 71 81 91"));
    QTest::keyClick(window.pitch(), Qt::Key_V, Qt::ControlModifier);
    clickArea(window, 17, ctrl);

    // A digit, Ctrl with a digit, Ctrl+click on a marker and on a row of the panel.
    QTest::keyClick(window.pitch(), Qt::Key_5);
    QTest::keyClick(window.pitch(), Qt::Key_6, Qt::ControlModifier);
    QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::ControlModifier,
                      markerProbe(0x61) + QPoint(0, 10));
    QCOMPARE(window.resultText(), QStringLiteral("Players 5, 6, 7 selected."));
    QTableWidget *table = panelTable(window);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      table->visualRect(table->model()->index(7, 0)).center());
    QCOMPARE(window.selectedPlayers(), std::vector<int>({ 5, 6, 7, 8 }));
    QCOMPARE(window.panel()->selectedPlayers(), std::vector<int>({ 5, 6, 7, 8 }));
    QCOMPARE(window.resultText(), QStringLiteral("Players 5, 6, 7, 8 selected."));
    QCOMPARE(window.selectedArea(), 18);
    QCOMPARE(selected(window), Areas({ 17, 18 }));

    // Player 7 at the edge in area 17 holds back everybody, in both areas.
    const tactics::Tactic before = window.document()->tactic();
    QUndoStack *stack = window.document()->undoStack();
    const int steps = stack->count();
    QTest::keyClick(window.pitch(), Qt::Key_Up, Qt::ShiftModifier);
    QVERIFY(window.document()->tactic() == before);
    QCOMPARE(stack->count(), steps);
    QCOMPARE(window.resultText(),
             QStringLiteral("Player 7 is at the edge of the pitch in Ball Area 17, so nobody "
                            "moved."));

    // Down they go, in both areas, as one step.
    QTest::keyClick(window.pitch(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(codesOf(window, 17),
             QList<int>({ 0x01, 0x11, 0x21, 0x31, 0x40, 0x50, 0x6E, 0x70, 0x81, 0x91 }));
    QCOMPARE(codesOf(window, 18),
             QList<int>({ 0x01, 0x11, 0x21, 0x31, 0x40, 0x50, 0x60, 0x70, 0x81, 0x91 }));
    QCOMPARE(window.pitch()->markerOrigin(8), markerOrigin(0x70));
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Move Players 5, 6, 7, 8 down one cell in 2 areas"));
    action(window, "undo")->trigger();
    QVERIFY(window.document()->tactic() == before);

    // In the shown area only, a line of four steps up a row.
    clickArea(window, 17, ctrl);
    QTest::keyClick(window.pitch(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(codesOf(window, 18),
             QList<int>({ 0x01, 0x11, 0x21, 0x31, 0x42, 0x52, 0x62, 0x72, 0x81, 0x91 }));
    QCOMPARE(codesOf(window, 17), listOf(before.codes(17)));
    QCOMPARE(stack->undoText(),
             QStringLiteral("Move Players 5, 6, 7, 8 up one cell in Ball Area 18"));

    // A digit alone chooses one player again.
    QTest::keyClick(window.pitch(), Qt::Key_2);
    QCOMPARE(window.selectedPlayers(), std::vector<int>({ 2 }));
    QCOMPARE(window.panel()->selectedPlayers(), std::vector<int>({ 2 }));
    QCOMPARE(window.resultText(), QStringLiteral("Only Player 2 is selected."));
    QVERIFY(fake.told.isEmpty());
}

void EditorSelectionTest::mirrorAndSymmetryOverSeveralAreas()
{
    // The 4-4-2 sample, as New gives it, is symmetric: players 1 and 4 are partners. Area 1 is
    // at the bottom right, area 5 across from it; 16 and 20 likewise.
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    const tactics::Tactic sample = window.document()->tactic();
    const auto mirrored = [](int code) { return ((14 - (code >> 4)) << 4) | (code & 15); };
    clickArea(window, 1);
    clickArea(window, 16, ctrl);
    QTest::keyClick(window.pitch(), Qt::Key_1);
    QTest::keyClick(window.pitch(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(window.resultText(), QStringLiteral("Done: Move Player 1 left one cell in 2 areas."));
    QCOMPARE(codesOf(window, 1)[0], sample.code(1, 1) + 0x10);
    QCOMPARE(codesOf(window, 16)[0], sample.code(1, 16) + 0x10);

    // The middle column's area is left out, and the user told so.
    clickArea(window, 18, ctrl);
    action(window, "mirrorToOpposite")->trigger();
    for (const auto &[from, to] : { std::pair(1, 5), std::pair(16, 20) }) {
        QCOMPARE(codesOf(window, to)[3], mirrored(codesOf(window, from)[0]));
    }
    QCOMPARE(codesOf(window, 18), listOf(sample.codes(18)));
    QCOMPARE(window.resultText(),
             QStringLiteral("Done: Mirror 2 areas to their opposite areas. Left out Ball Areas "
                            "18: in the middle column, each is its own opposite area."));
    QVERIFY(fake.told.isEmpty());

    // Keeping the left half writes areas 1 and 16 back from 5 and 20, and nothing else.
    action(window, "undo")->trigger();
    fake.askAnswers = { "Keep the Left Half" };
    action(window, "makeSymmetric")->trigger();
    QCOMPARE(fake.asked.value(0),
             QStringLiteral("Make the 3 selected areas symmetric: each is mirrored with its "
                            "opposite area. Which half do you keep?"));
    QVERIFY(window.document()->tactic() == sample);
    QCOMPARE(window.document()->undoStack()->undoText(),
             QStringLiteral("Make 3 areas symmetric, keeping the left half"));

    // All of them in the middle column: nothing to mirror, and told why.
    clickArea(window, 18);
    clickArea(window, 33, shift);
    action(window, "mirrorToOpposite")->trigger();
    QCOMPARE(fake.told.value(0),
             QStringLiteral("Ball Areas 18, 23, 28, 33 are in the middle column: each is its own "
                            "opposite area, so nothing was changed.\nTo swap the partners within "
                            "them, use Mirror Formation."));
}

void EditorSelectionTest::everyMenuKeyIsInTheKeyboardReference()
{
    EditorWindow window;
    const QString reference = EditorWindow::keyboardReference();
    QStringList missing;
    QList<QMenu *> menus;
    for (QAction *title : window.menuBar()->actions()) {
        menus.append(title->menu());
    }
    while (!menus.isEmpty()) {
        for (QAction *action : menus.takeFirst()->actions()) {
            if (action->menu()) {
                menus.append(action->menu());
            }
            QString keys = action->shortcut().toString(QKeySequence::PortableText);
            // The reference names these keys as they are printed on most keyboards.
            keys.replace(QStringLiteral("Esc"), QStringLiteral("Escape"))
                .replace(QStringLiteral("Return"), QStringLiteral("Enter"));
            if (!keys.isEmpty() && !reference.contains(u'\n' + keys + u'\t')) {
                missing.append(keys);
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    QVERIFY(reference.contains(QStringLiteral("\n\nSeveral areas and players:\n")));
}

QTEST_MAIN(EditorSelectionTest)
#include "editorselection_test.moc"
