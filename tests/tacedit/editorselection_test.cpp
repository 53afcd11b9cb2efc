/*
 * Tests choosing several ball areas and players in the editor window, and edits that then apply to
 * all of them at once. Clicks and keys are encoded as Gestures (a negative number is a click on
 * that area, a positive one a key) and replayed by perform(); AreaSelection is also driven
 * directly to check where rectangles start. Other tests check the tint drawn over selected areas,
 * and that paste, player moves, mirroring, symmetry, widening and push-up spread over every
 * selected area as one undo step with the expected result and undo texts. initTestCase points
 * QSettings at a temporary directory once. init clears the settings and writes a fresh team file
 * before every test.
 */
#include "tacedit/areaselection.h"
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

// Plain ints so they fit in a Gestures pair and can be OR-ed, as in ctrl | shift.
constexpr int ctrl = Qt::ControlModifier;
constexpr int shift = Qt::ShiftModifier;

// Copies the ten codes into a QList so they compare directly with codesOf().
QList<int> listOf(const tactics::AreaCodes &codes)
{
    return { codes.begin(), codes.end() };
}

// The codes of players 1 to 10 in the area, in player order, so player p is at index p - 1.
QList<int> codesOf(EditorWindow &window, int area)
{
    QList<int> codes;
    for (int player = 1; player <= 10; ++player) {
        codes.append(window.document()->tactic().code(player, area));
    }
    return codes;
}

// Converts the window's selection to a QList<int>, keeping its order, for QCOMPARE against Areas.
Areas selected(EditorWindow &window)
{
    Areas areas;
    for (const int area : window.selectedAreas()) {
        areas.append(area);
    }
    return areas;
}

// Left-clicks the centre of the area's rectangle on the pitch, holding the given modifiers.
void clickArea(EditorWindow &window, int area, int modifiers = 0)
{
    QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                      areaRect(area).center());
}

// {-21, shift} shift-clicks area 21; {Qt::Key_Down, 0} presses Down on the pitch. Gestures run in
// list order.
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
    // Scans the area inset by 4 px on a 3 px grid and returns the first point lying outside every
    // marker rectangle grown by 2 px. A null QPoint means nothing was found, which callers check
    // with isNull().
    const QRect rect = areaRect(area).adjusted(4, 4, -4, -4);
    for (int y = rect.top(); y <= rect.bottom(); y += 3) {
        for (int x = rect.left(); x <= rect.right(); x += 3) {
            bool bare = true;
            for (int player = 1; player <= 10; ++player) {
                // bare stays true only if the point misses all ten markers.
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
    void rectangleStartsAtTheShownArea();
    void selectedAreasAreTinted();
    void pasteIntoSeveralAreasIsOneStep_data();
    void pasteIntoSeveralAreasIsOneStep();
    void playersMoveTogether();
    void mirrorAndSymmetryOverSeveralAreas();
    void widenOverThreeAreasIsOneStep();
    void everyMenuKeyIsInTheKeyboardReference();

private:
    // Lives for the whole run and holds the settings of every test.
    QTemporaryDir settingsDir;
    // Replaced in init() so each test opens a newly written file.
    std::unique_ptr<QTemporaryDir> dir;
    // Path of the team file written in init(); tests queue it as the answer to the Open prompt.
    QString team;
};

void EditorSelectionTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    // Both the XDG config home and the QSettings INI path point into the temporary directory, so
    // the run never touches the user's real settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("tacview"));
    // The organization and application names decide which settings file QSettings() opens.
    QCoreApplication::setApplicationName(QStringLiteral("tacedit"));
}

void EditorSelectionTest::init()
{
    // Clears whatever an earlier test saved, such as window state, so every test starts from
    // defaults.
    QSettings().clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    team = writeFixture(*dir, QStringLiteral("team.tac"), editorFixture());
}

// On the screen the top row holds areas 35 to 31 from the left, the next 30 to 26, and so on;
// the centre, 18, has 19 and 20 to its left, 17 and 16 to its right.
void EditorSelectionTest::clicksAndKeysSelectAreas_data()
{
    // Areas lists the expected selection in the order selectedAreas() returns it. shown is the
    // area that must be both the window's selected area and the pitch's shown area. told is the
    // expected result text.
    QTest::addColumn<Gestures>("gestures");
    QTest::addColumn<Areas>("areas");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("told");

    // One area selected as before is nothing new to tell.
    QTest::newRow("a click selects one")
        << Gestures { { -7, 0 } } << Areas { 7 } << 7 << "New tactic from the 4-4-2 sample.";
    // The new window shows area 18. Shift+click on 21, which is one row up and at the right edge,
    // spans columns 18 to 16 over two rows.
    QTest::newRow("shift+click, a rectangle")
        << Gestures { { -21, shift } } << Areas { 16, 17, 18, 21, 22, 23 } << 18
        << "6 areas selected: 16, 17, 18, 21, 22, 23.";
    // Ctrl+click adds to the shown area 18 and leaves it shown.
    QTest::newRow("ctrl+click adds") << Gestures { { -6, ctrl }, { -30, ctrl } }
                                     << Areas { 6, 18, 30 } << 18 << "3 areas selected: 6, 18, 30.";
    QTest::newRow("ctrl+click again takes out")
        << Gestures { { -6, ctrl }, { -6, ctrl } } << Areas { 18 } << 18
        << "Only Ball Area 18 is selected.";
    // Removing the shown area 18 moves the shown area to 19, its neighbour.
    QTest::newRow("the shown area taken out, the nearest shown")
        << Gestures { { -6, ctrl }, { -19, ctrl }, { -18, ctrl } } << Areas { 6, 19 } << 19
        << "2 areas selected: 6, 19.";
    QTest::newRow("the only area stays")
        << Gestures { { -18, ctrl } } << Areas { 18 } << 18
        << "Ball Area 18 stays selected: it is the only area selected.";
    QTest::newRow("a plain click ends a selection")
        << Gestures { { -21, shift }, { -7, 0 } } << Areas { 7 } << 7
        << "Only Ball Area 7 is selected.";
    // Down from 18 lands on 13, the same column one row lower, and drops the rectangle.
    QTest::newRow("an arrow ends it too") << Gestures { { -21, shift }, { Qt::Key_Down, 0 } }
                                          << Areas { 13 } << 13 << "Only Ball Area 13 is selected.";
    QTest::newRow("ctrl+click within a rectangle")
        << Gestures { { -21, shift }, { -17, ctrl } } << Areas { 16, 18, 21, 22, 23 } << 18
        << "5 areas selected: 16, 18, 21, 22, 23.";
    // Ctrl+Shift+Left twice reaches 20 and Up adds the row above, yet the shown area stays 18, the
    // corner the rectangle grows from.
    QTest::newRow("ctrl+shift+arrows grow the rectangle") << Gestures {
        { Qt::Key_Left, ctrl | shift }, { Qt::Key_Left, ctrl | shift }, { Qt::Key_Up, ctrl | shift }
    } << Areas { 18, 19, 20, 23, 24, 25 } << 18 << "6 areas selected: 18, 19, 20, 23, 24, 25.";
    // Right after two Lefts pulls the rectangle's edge back from 20 to 19.
    QTest::newRow("and shrink it") << Gestures { { Qt::Key_Left, ctrl | shift },
                                                 { Qt::Key_Left, ctrl | shift },
                                                 { Qt::Key_Right, ctrl | shift } }
                                   << Areas { 18, 19 } << 18 << "2 areas selected: 18, 19.";
    // Ctrl+Right shows and adds 17; Ctrl+Down then shows and adds 12, below it. 18 is kept.
    QTest::newRow("ctrl+arrows walk and keep")
        << Gestures { { Qt::Key_Right, ctrl }, { Qt::Key_Down, ctrl } } << Areas { 12, 17, 18 }
        << 12 << "3 areas selected: 12, 17, 18.";
    QTest::newRow("ctrl+space takes the shown one out")
        << Gestures { { Qt::Key_Right, ctrl }, { Qt::Key_Space, ctrl } } << Areas { 18 } << 18
        << "Only Ball Area 18 is selected.";
    // 16 is at the right edge, so Ctrl+Right finds no area and the selection stays as it is.
    QTest::newRow("not past the edge")
        << Gestures { { -16, 0 }, { Qt::Key_Right, ctrl } } << Areas { 16 } << 16
        << "No area that way: the selection is at the edge of the pitch.";
    // Ctrl+Shift+R selects the whole row of the shown area 4, which stays shown.
    QTest::newRow("the row") << Gestures { { -4, 0 }, { Qt::Key_R, ctrl | shift } }
                             << Areas { 1, 2, 3, 4, 5 } << 4 << "5 areas selected: 1, 2, 3, 4, 5.";
    // 29 is second from the left in its row, so its column runs 34, 29, 24, 19, 14, 9, 4.
    QTest::newRow("the column") << Gestures { { -29, 0 }, { Qt::Key_C, ctrl | shift } }
                                << Areas { 4, 9, 14, 19, 24, 29, 34 } << 29
                                << "7 areas selected: 4, 9, 14, 19, 24, 29, 34.";
    // Each of these starts the rectangle afresh at the area it shows.
    QTest::newRow("the row, then ctrl+shift+arrow")
        << Gestures { { Qt::Key_Left, ctrl | shift },
                      { Qt::Key_Left, ctrl | shift },
                      { Qt::Key_R, ctrl | shift },
                      { Qt::Key_Up, ctrl | shift } }
        << Areas { 18, 23 } << 18 << "2 areas selected: 18, 23.";
    QTest::newRow("the column, then ctrl+shift+arrow") << Gestures {
        { Qt::Key_Up, ctrl | shift }, { Qt::Key_C, ctrl | shift }, { Qt::Key_Left, ctrl | shift }
    } << Areas { 18, 19 } << 18 << "2 areas selected: 18, 19.";
    // After Select All, Ctrl+Shift+Right gives only 17 and 18: the rectangle restarts at 18
    // instead of growing from the earlier Down.
    QTest::newRow("all, then ctrl+shift+arrow") << Gestures {
        { Qt::Key_Down, ctrl | shift }, { Qt::Key_A, ctrl }, { Qt::Key_Right, ctrl | shift }
    } << Areas { 17, 18 } << 18 << "2 areas selected: 17, 18.";
    QTest::newRow("only this one, then ctrl+shift+arrow") << Gestures {
        { Qt::Key_Down, ctrl | shift }, { Qt::Key_A, ctrl | shift }, { Qt::Key_Right, ctrl | shift }
    } << Areas { 17, 18 } << 18 << "2 areas selected: 17, 18.";
    QTest::newRow("all, then only this one")
        << Gestures { { Qt::Key_A, ctrl }, { Qt::Key_A, ctrl | shift } } << Areas { 18 } << 18
        << "Only Ball Area 18 is selected.";
}

// Runs the gestures, checks the selection, the shown area, the panel and the result text, then
// checks that Select All keeps the shown area.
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
    // The panel's area text must mention the shown area's number.
    QVERIFY(window.panel()->areaText().contains(QString::number(shown)));
    QCOMPARE(window.resultText(), told);

    action(window, "selectAllAreas")->trigger();
    // 35 areas: every area on the pitch.
    QCOMPARE(window.selectedAreas().size(), 35u);
    QCOMPARE(window.resultText(),
             QStringLiteral("35 areas selected: 1, 2, 3, 4, 5, 6, 7, 8, 9, "
                            "10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, "
                            "22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, "
                            "34, 35."));
    QCOMPARE(window.selectedArea(), shown);
}

// Whatever shows another area or selects afresh starts the rectangle there, without the window
// telling the selection what it shows.
void EditorSelectionTest::rectangleStartsAtTheShownArea()
{
    // Drives AreaSelection alone, with no window. Each case runs its steps, then one more extend,
    // and expects the given areas. Going by these cases, a new selection shows 18, negative dx is
    // left and negative dy is up: walk(0, -1) from 18 reaches 23.
    const struct
    {
        const char *name;
        std::function<void(AreaSelection &)> steps;
        std::vector<tactics::AreaNumber> areas;
    } cases[] = {
        { "walked",
          [](AreaSelection &s) {
              s.extend(-1, 0);
              s.walk(0, -1);
          },
          { 22, 23 } },
        { "the row",
          [](AreaSelection &s) {
              s.extend(-1, 0);
              s.extend(-1, 0);
              s.selectRow();
          },
          { 17, 18 } },
        { "the column",
          [](AreaSelection &s) {
              s.extend(0, -1);
              s.selectColumn();
          },
          { 17, 18 } },
        { "all",
          [](AreaSelection &s) {
              s.extend(0, 1);
              s.selectAll();
          },
          { 17, 18 } },
        { "only this one",
          [](AreaSelection &s) {
              s.extend(0, 1);
              s.selectOnly(18);
          },
          { 17, 18 } },
        { "the shown one taken out",
          [](AreaSelection &s) {
              s.extend(-1, 0);
              s.extend(-1, 0);
              // Two extends left select 18 to 20; toggling 18 takes it out and shows 19, which the
              // last case below expects.
              s.toggle(18);
          },
          { 14, 19 } },
    };
    for (const auto &c : cases) {
        AreaSelection selection;
        c.steps(selection);
        // One area to the right of the shown one, or for the last, one down.
        QVERIFY2(selection.extend(selection.shown() == 19 ? 0 : 1, selection.shown() == 19 ? 1 : 0),
                 c.name);
        QVERIFY2(selection.areas() == c.areas, c.name);
    }
}

void EditorSelectionTest::selectedAreasAreTinted()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    // The picture with only the starting area selected; later grabs are compared with it.
    const QImage plain = window.pitch()->grab().toImage();

    // Selects 16, 17, 18, 21, 22 and 23 as a rectangle from the shown area 18.
    clickArea(window, 21, shift);
    const QImage tinted = window.pitch()->grab().toImage();
    // A selected area is lighter where the pitch shows; one outside the selection is not.
    for (const int area : { 16, 17, 21, 22, 23, 18 }) {
        const QPoint spot = bareSpot(window, area);
        QVERIFY2(!spot.isNull(), qPrintable(QString::number(area)));
        const QColor before = plain.pixelColor(spot);
        const QColor after = tinted.pixelColor(spot);
        // Each of red, green and blue must rise by more than 20.
        QVERIFY2(
            after.red() > before.red() + 20 && after.green() > before.green() + 20
                && after.blue() > before.blue() + 20,
            qPrintable(QStringLiteral("%1: %2 %3").arg(area).arg(before.name(), after.name())));
    }
    // Areas outside the rectangle must keep exactly the same pixel.
    for (const int area : { 6, 19, 28 }) {
        const QPoint spot = bareSpot(window, area);
        QCOMPARE(tinted.pixelColor(spot), plain.pixelColor(spot));
    }
    // The markers stay as they are, and the shown area keeps its frame.
    for (int player = 1; player <= 10; ++player) {
        // A point 8 px right and 2 px down from each marker's origin must be unchanged by the
        // tint.
        const QPoint probe = window.pitch()->markerOrigin(player) + QPoint(8, 2);
        QCOMPARE(tinted.pixelColor(probe), plain.pixelColor(probe));
    }
    const QRect frame = areaRect(18);
    // Dark blue is the frame colour expected one pixel inside the left edge of area 18.
    QCOMPARE(tinted.pixelColor(frame.left() + 1, frame.center().y()), QColor(0, 0, 160));

    // The tint reaches round every marker in a tinted area: the corners of the square a
    // marker stands in show the grass, tinted.
    const auto lighter = [](const QColor &before, const QColor &after) {
        return after.red() > before.red() + 20 && after.green() > before.green() + 20
            && after.blue() > before.blue() + 20;
    };
    // Counts the qualifying corners; the check after the loop needs at least one, so this part
    // cannot pass without testing anything.
    int corners = 0;
    for (int player = 1; player <= 10; ++player) {
        const QPoint corner = window.pitch()->markerOrigin(player);
        bool clear = true;
        for (int other = 1; other <= 10; ++other) {
            // A corner counts only if no other marker, grown by 1 px, covers it.
            clear = clear
                && (other == player
                    || !EditPitch::markerArea(window.pitch()->markerOrigin(other))
                            .adjusted(-1, -1, 1, 1)
                            .contains(corner));
        }
        // Corners near area 18 are skipped because its frame is drawn there.
        const QRect frame18 = areaRect(18).adjusted(-3, -3, 3, 3);
        const bool inTinted
            = std::ranges::any_of(std::vector<int> { 16, 17, 21, 22, 23 }, [&](int area) {
                  return areaRect(area).adjusted(2, 2, -2, -2).contains(corner);
              });
        if (clear && inTinted && !frame18.contains(corner)) {
            ++corners;
            QVERIFY2(lighter(plain.pixelColor(corner), tinted.pixelColor(corner)),
                     qPrintable(QStringLiteral("player %1").arg(player)));
        }
    }
    QVERIFY(corners > 0);

    // A plain click takes the tint away, every pixel of it.
    clickArea(window, 18);
    // After a plain click on 18 the pitch must match the first picture pixel for pixel, the same
    // state it started in.
    QCOMPARE(window.pitch()->grab().toImage(), plain);

    // Area 11 is tinted where it lies in its column, up to the touchline, and area 12 beside
    // it not at all, though area 11's hot zone reaches 4 pixels into it.
    clickArea(window, 6);
    const QImage shown11 = window.pitch()->grab().toImage();
    clickArea(window, 11, ctrl);
    const QImage tinted11 = window.pitch()->grab().toImage();
    int strips = 0;
    // For every row in the range where no grown marker crosses the strip at x 403 to 510, the
    // sample at x 406 must be unchanged and the one at x 506 lighter, matching the comment above.
    for (int y = 394; y < 476; ++y) {
        bool bare = true;
        for (int player = 1; player <= 10; ++player) {
            const QRect marker = EditPitch::markerArea(window.pitch()->markerOrigin(player));
            bare = bare && !marker.adjusted(-2, -2, 2, 2).intersects(QRect(403, y, 108, 1));
        }
        if (!bare) {
            continue;
        }
        ++strips;
        QCOMPARE(tinted11.pixelColor(406, y), shown11.pixelColor(406, y));
        QVERIFY2(lighter(shown11.pixelColor(506, y), tinted11.pixelColor(506, y)),
                 qPrintable(QString::number(y)));
    }
    // At least one row must have been clear of markers.
    QVERIFY(strips > 0);
}

void EditorSelectionTest::pasteIntoSeveralAreasIsOneStep_data()
{
    // copiedHere true copies area 18 with Ctrl+C and pastes that; false puts hex text on the
    // clipboard, which the undo text then names as Formation.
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
        // The same values as the clipboard text, read as hex.
        pasted = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x1F };
        QGuiApplication::clipboard()->setText(QStringLiteral("10 11 12 13 14 15 16 17 18 1F"));
    }
    clickArea(window, 21, shift);
    // Pastes into all six selected areas at once.
    QTest::keyClick(window.pitch(), Qt::Key_V, Qt::ControlModifier);

    const QList<int> areas { 16, 17, 18, 21, 22, 23 };
    for (int area = 1; area <= 35; ++area) {
        // Each of the 35 areas is checked: only the six selected receive the pasted codes, and the
        // rest keep what was opened.
        QCOMPARE(codesOf(window, area), areas.contains(area) ? pasted : listOf(before.codes(area)));
    }
    QUndoStack *stack = window.document()->undoStack();
    // One entry on the undo stack: the six-area paste is a single step.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), name);
    QCOMPARE(window.resultText(), QStringLiteral("Done: %1.").arg(name));
    QCOMPARE(action(window, "undo")->text(), QStringLiteral("&Undo %1").arg(name));

    // One undo gives back every byte.
    action(window, "undo")->trigger();
    QVERIFY(window.document()->tactic() == before);
    QCOMPARE(window.resultText(), QStringLiteral("Undone: %1.").arg(name));
    // Undoing back to the opened file clears the modified mark; the selection also survives the
    // undo.
    QVERIFY(!window.isWindowModified());
    QCOMPARE(selected(window), areas);
    // No message was shown to the user.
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
    // The text is pasted into the shown area 17.
    QGuiApplication::clipboard()->setText(QStringLiteral("01 11 21 31 41 51 6F 71 81 91"));
    QTest::keyClick(window.pitch(), Qt::Key_V, Qt::ControlModifier);
    clickArea(window, 18);
    QGuiApplication::clipboard()->setText(QStringLiteral("01 11 21 31 41 51 61 71 81 91"));
    QTest::keyClick(window.pitch(), Qt::Key_V, Qt::ControlModifier);
    // Ctrl+click adds 17 to the selection while 18, clicked last, stays shown, as checked below.
    clickArea(window, 17, ctrl);

    // A digit, Ctrl with a digit, Ctrl+click on a marker and on a row of the panel.
    QTest::keyClick(window.pitch(), Qt::Key_5);
    QTest::keyClick(window.pitch(), Qt::Key_6, Qt::ControlModifier);
    // 0x61 is player 7's code in area 18; clicking 10 px below that marker's probe point with Ctrl
    // adds player 7.
    QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::ControlModifier,
                      markerProbe(0x61) + QPoint(0, 10));
    QCOMPARE(window.resultText(), QStringLiteral("Players 5, 6, 7 selected."));
    QTableWidget *table = panelTable(window);
    // Row 7 counted from zero is player 8.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      table->visualRect(table->model()->index(7, 0)).center());
    QCOMPARE(window.selectedPlayers(), std::vector<int>({ 5, 6, 7, 8 }));
    QCOMPARE(window.panel()->selectedPlayers(), std::vector<int>({ 5, 6, 7, 8 }));
    QCOMPARE(window.resultText(), QStringLiteral("Players 5, 6, 7, 8 selected."));
    QCOMPARE(window.selectedArea(), 18);
    QCOMPARE(selected(window), Areas({ 17, 18 }));

    // Player 7 at the edge in area 17 stays there; everybody else goes up, as one step.
    const tactics::Tactic before = window.document()->tactic();
    QUndoStack *stack = window.document()->undoStack();
    const int steps = stack->count();
    // Shift+Up adds 1 to each selected player's code in both areas (0x41 becomes 0x42); player 7
    // at 0x6F in area 17 is held.
    QTest::keyClick(window.pitch(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(codesOf(window, 17),
             QList<int>({ 0x01, 0x11, 0x21, 0x31, 0x42, 0x52, 0x6F, 0x72, 0x81, 0x91 }));
    QCOMPARE(codesOf(window, 18),
             QList<int>({ 0x01, 0x11, 0x21, 0x31, 0x42, 0x52, 0x62, 0x72, 0x81, 0x91 }));
    // Both areas change in one undo step.
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(window.resultText(),
             QStringLiteral("Done: Move Players 5, 6, 7, 8 up one cell in 2 areas. Held at the "
                            "edge of the pitch: Player 7 in Ball Area 17."));
    action(window, "undo")->trigger();
    QVERIFY(window.document()->tactic() == before);

    // Down they go, in both areas, as one step.
    QTest::keyClick(window.pitch(), Qt::Key_Down, Qt::ShiftModifier);
    // Down subtracts 1, so 0x6F becomes 0x6E and the top row is no obstacle.
    QCOMPARE(codesOf(window, 17),
             QList<int>({ 0x01, 0x11, 0x21, 0x31, 0x40, 0x50, 0x6E, 0x70, 0x81, 0x91 }));
    QCOMPARE(codesOf(window, 18),
             QList<int>({ 0x01, 0x11, 0x21, 0x31, 0x40, 0x50, 0x60, 0x70, 0x81, 0x91 }));
    // Player 8's marker is redrawn at the place its new code 0x70 gives.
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
    // Keeps the low nibble and maps the high nibble h to 14 - h: 0x31 becomes 0xB1.
    const auto mirrored = [](int code) { return ((14 - (code >> 4)) << 4) | (code & 15); };
    clickArea(window, 1);
    clickArea(window, 16, ctrl);
    QTest::keyClick(window.pitch(), Qt::Key_1);
    // Shift+Left adds 0x10 to player 1's code in both selected areas.
    QTest::keyClick(window.pitch(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(window.resultText(), QStringLiteral("Done: Move Player 1 left one cell in 2 areas."));
    QCOMPARE(codesOf(window, 1)[0], sample.code(1, 1) + 0x10);
    QCOMPARE(codesOf(window, 16)[0], sample.code(1, 16) + 0x10);

    // Mirror Formation mirrors every selected area, not the shown one only: player 1, moved in
    // both, and his partner 4 swap their mirrored places in each.
    const QList<int> moved1 = codesOf(window, 1);
    const QList<int> moved16 = codesOf(window, 16);
    action(window, "mirrorFormation")->trigger();
    // After mirroring, player 1 takes the mirror of partner 4's moved code (index 3), and player 4
    // takes the mirror of player 1's.
    for (const auto &[area, moved] : { std::pair(1, moved1), std::pair(16, moved16) }) {
        QCOMPARE(codesOf(window, area)[0], mirrored(moved[3]));
        QCOMPARE(codesOf(window, area)[3], mirrored(moved[0]));
    }
    QCOMPARE(window.document()->undoStack()->undoText(),
             QStringLiteral("Mirror Formation of 2 areas"));
    action(window, "undo")->trigger();
    QCOMPARE(codesOf(window, 1), moved1);
    QCOMPARE(codesOf(window, 16), moved16);

    // The middle column's area is left out, and the user told so.
    clickArea(window, 18, ctrl);
    action(window, "mirrorToOpposite")->trigger();
    for (const auto &[from, to] : { std::pair(1, 5), std::pair(16, 20) }) {
        // Player 1's code in the source area, mirrored, is written as partner 4's code in the
        // opposite area.
        QCOMPARE(codesOf(window, to)[3], mirrored(codesOf(window, from)[0]));
    }
    QCOMPARE(codesOf(window, 18), listOf(sample.codes(18)));
    QCOMPARE(window.resultText(),
             QStringLiteral("Done: Mirror 2 areas to their opposite areas. Left out Ball Areas "
                            "18: in the middle column, each is its own opposite area."));
    QVERIFY(fake.told.isEmpty());

    // Keeping the left half writes areas 1 and 16 back from 5 and 20, and nothing else.
    action(window, "undo")->trigger();
    // The queued answer picks the left half when makeSymmetric asks.
    fake.askAnswers = { "Keep the Left Half" };
    action(window, "makeSymmetric")->trigger();
    QCOMPARE(fake.asked.value(0),
             QStringLiteral("Make the 3 selected areas symmetric: each is mirrored with its "
                            "opposite area. Which half do you keep?"));
    // The sample was symmetric, so writing 1 and 16 back from 5 and 20 undoes player 1's move and
    // restores the sample exactly.
    QVERIFY(window.document()->tactic() == sample);
    QCOMPARE(window.document()->undoStack()->undoText(),
             QStringLiteral("Make 3 areas symmetric, keeping the left half"));

    // All of them in the middle column: nothing to mirror, and told why.
    clickArea(window, 18);
    // Shift+click from 18 to 33 selects the middle column: 18, 23, 28, 33.
    clickArea(window, 33, shift);
    action(window, "mirrorToOpposite")->trigger();
    QCOMPARE(fake.told.value(0),
             QStringLiteral("Ball Areas 18, 23, 28, 33 are in the middle column: each is its own "
                            "opposite area, so nothing was changed.\nTo swap the partners within "
                            "them, use Mirror Formation."));
}

// The whole team widened over three areas, each about its own centre, as one undo step; keys
// and menu as a user reaches them.
void EditorSelectionTest::widenOverThreeAreasIsOneStep()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    fake.openAnswers.append(team);
    action(window, "open")->trigger();
    const tactics::Tactic before = window.document()->tactic();
    // Shift+click from the shown area 18 selects 16, 17 and 18.
    clickArea(window, 16, shift);
    // Ctrl+Shift+P selects all ten players; Ctrl+Shift+W widens them.
    QTest::keyClick(window.pitch(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.selectedPlayers(), std::vector<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    QTest::keyClick(window.pitch(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);

    // In the fixture player p stands in column p - 1 from the right in every area, all on one
    // row: the five on the right are held by the touchline, the five on the left go left.
    for (int area = 1; area <= 35; ++area) {
        QList<int> expected = listOf(before.codes(area));
        if (area >= 16 && area <= 18) {
            for (int player = 6; player <= 10; ++player) {
                // Players 6 to 10 sit at indices 5 to 9; adding 0x10 moves each one a column left.
                expected[player - 1] += 0x10;
            }
        }
        QCOMPARE(codesOf(window, area), expected);
    }
    const QString name = QStringLiteral("Widen Players 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 in 3 areas");
    QUndoStack *stack = window.document()->undoStack();
    // One undo step for all three areas.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), name);
    QCOMPARE(window.resultText(),
             QStringLiteral("Done: %1. Held at the edge of the pitch: Players 1, 2, 3, 4, 5 in "
                            "Ball Areas 16, 17, 18.")
                 .arg(name));
    action(window, "undo")->trigger();
    QVERIFY(window.document()->tactic() == before);

    // Pushed up from the menu, a row up in each of the three areas.
    action(window, "pushUp")->trigger();
    for (const int area : { 16, 17, 18 }) {
        QList<int> expected = listOf(before.codes(area));
        for (int &code : expected) {
            // One row up adds 1 to every code; no player is held.
            code += 1;
        }
        QCOMPARE(codesOf(window, area), expected);
    }
    QCOMPARE(stack->undoText(),
             QStringLiteral("Push Up Players 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 in 3 areas"));
    QVERIFY(fake.told.isEmpty());
}

void EditorSelectionTest::everyMenuKeyIsInTheKeyboardReference()
{
    // A window built without fake prompts: this test only reads its menus.
    EditorWindow window;
    const QString reference = EditorWindow::keyboardReference();
    QStringList missing;
    QList<QMenu *> menus;
    for (QAction *title : window.menuBar()->actions()) {
        menus.append(title->menu());
    }
    // Works through the menus as a queue, adding each submenu as it is found, so every nested
    // action is checked.
    while (!menus.isEmpty()) {
        for (QAction *action : menus.takeFirst()->actions()) {
            if (action->menu()) {
                menus.append(action->menu());
            }
            // PortableText gives the same spelling on every platform, such as Ctrl+Shift+R.
            QString keys = action->shortcut().toString(QKeySequence::PortableText);
            // The reference names these keys as they are printed on most keyboards.
            keys.replace(QStringLiteral("Esc"), QStringLiteral("Escape"))
                .replace(QStringLiteral("Return"), QStringLiteral("Enter"));
            // The reference must hold each shortcut at the start of a line and followed by a tab.
            if (!keys.isEmpty() && !reference.contains(u'\n' + keys + u'\t')) {
                missing.append(keys);
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    // The reference also needs its section on several areas and players.
    QVERIFY(reference.contains(QStringLiteral("\n\nSeveral areas and players:\n")));
}

QTEST_MAIN(EditorSelectionTest)
#include "editorselection_test.moc"
