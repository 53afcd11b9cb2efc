/*
 * Drives EditorWindow end to end, through the pitch, the player panel, named actions, the
 * clipboard, dropped files and saved settings, and checks both what the window shows and the bytes
 * it writes. Most tests open a fresh fixture through the fake open prompt, act as a user would,
 * and then compare codes read from the document, pixel colours grabbed from the pitch, panel
 * texts, undo stack counts and the prompts the fakes recorded. The helpers here turn codes into
 * clipboard text and list an area's ten codes as the fixture wrote them or as the document now
 * holds them, so expected and actual compare as lists. Settings live in a scratch folder set once
 * and cleared before each test; the recent-files tests depend on that.
 */
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playerpanel.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include "tests/support/fakeprompt.h"
#include "tests/support/modalguard.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

using ByteChanges = QList<QPair<int, int>>;
using KeyPresses = QList<QPair<int, int>>;

namespace {

// The colour of a player's marker in grabbed images; probing for it shows where a marker is drawn.
const QColor red(255, 0, 0);
// Expected at the left and right edges of the selected area's frame in keys().
const QColor blue(0, 0, 255);

// Spells codes as a copy puts them on the clipboard: two upper-case hex digits each,
// space-separated, so {0x02, 0x1f} gives "02 1F".
QString formatted(const QList<int> &codes)
{
    QStringList words;
    for (const int code : codes) {
        words.append(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
    }
    return words.join(u' ');
}

// The ten codes the fixture holds for an area, player 1 first, so the index is player - 1.
QList<int> fixtureArea(int area)
{
    QList<int> codes;
    for (int player = 1; player <= 10; ++player) {
        codes.append(fixtureCode(player, area));
    }
    return codes;
}

// Reads the document rather than the screen, so it shows an undo or paste as soon as the command
// has run.
QList<int> shownCodes(EditorWindow &window, int area)
{
    QList<int> codes;
    for (int player = 1; player <= 10; ++player) {
        codes.append(window.document()->tactic().code(player, area));
    }
    return codes;
}

} // namespace

class EditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startsUntitledFromTheFirstSample();
    void pitchIsDrawnAsTheViewerDrawsIt();
    void opensThroughTheOpenDialog();
    void dragMovesThatPlayersByte_data();
    void dragMovesThatPlayersByte();
    void dragInProgressShowsTheTarget();
    void dragRepaintsOnlyWhatChanges();
    void panelRowDragGivesAPlace();
    void keys_data();
    void keys();
    void keysReachThePitchAfterMenusAndPrompts_data();
    void keysReachThePitchAfterMenusAndPrompts();
    void clickIsPressAndReleaseInOneArea();
    void copyAndPasteThroughTheClipboard();
    void pasteOfOtherTextChangesNothing_data();
    void pasteOfOtherTextChangesNothing();
    void modifiedMarkFollowsTheUndoStack();
    void undoShowsTheAreaOfTheChange();
    void closeWithChangesAsks_data();
    void closeWithChangesAsks();
    void closeAsksWithARealMessageBox();
    void panelShowsCodesAndChecks();
    void mirrorNeedsPartners();
    void mirrorCommandsThroughTheMenu();
    void mirrorToOppositeRefusesTheMiddleColumn_data();
    void mirrorToOppositeRefusesTheMiddleColumn();
    void commandThatChangesNothingSaysSo();
    void keyboardPlacesAPlayerWithNoPlace();
    void droppedFileOpens();
    void recentFilesAreRemembered();
    void recentFilesForgetWhatFailsToOpen();
    void recentFilesReadAsASettingsFileKeepsThem_data();
    void recentFilesReadAsASettingsFileKeepsThem();

private:
    void open(EditorWindow &window, FakePrompts &fake, const QString &path);
    void clickArea(EditorWindow &window, int area);

    // Kept for the whole run, so the settings path chosen in initTestCase stays valid.
    QTemporaryDir settingsDir;
    // Replaced in init, which deletes the previous test's folder along with its files.
    std::unique_ptr<QTemporaryDir> dir;
    QString team;
    // The fixture bytes as written, kept so tests can build altered files from them and find the
    // bytes a save changed.
    QByteArray original;
};

void EditorWindowTest::initTestCase()
{
    // The editor's settings go to a scratch folder, never to the user's.
    QVERIFY(settingsDir.isValid());
    QVERIFY2(keepSettingsIn(settingsDir.path()), qPrintable(QSettings().fileName()));
}

void EditorWindowTest::init()
{
    // Forgets the recent files and any other setting a previous test left.
    QSettings().clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    original = editorFixture();
    // Written afresh for every test, since several tests save over it.
    team = writeFixture(*dir, QStringLiteral("team.tac"), original);
}

// Queues the path as the open prompt's answer, triggers Open and checks the document took the
// path. A failed check returns only from this helper, so the calling test goes on.
void EditorWindowTest::open(EditorWindow &window, FakePrompts &fake, const QString &path)
{
    fake.openAnswers.append(path);
    action(window, "open")->trigger();
    QCOMPARE(window.document()->path(), path);
}

// Clicks the area's centre; tests that must miss the markers click elsewhere.
void EditorWindowTest::clickArea(EditorWindow &window, int area)
{
    QTest::mouseClick(window.pitch(), Qt::LeftButton, {}, areaRect(area).center());
}

void EditorWindowTest::startsUntitledFromTheFirstSample()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    // [*] is where Qt puts the modified mark; the title names no file until one is opened.
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] \u2014 tacedit"));
    QVERIFY(!window.isWindowModified());
    // A new window starts on area 18.
    QCOMPARE(window.selectedArea(), 18);
    // The editor's own icon on its window, the picture built into it.
    QImage icon(QStringLiteral(":/tacedit.png"));
    QVERIFY(!icon.isNull());
    // Compared at the built-in icon's own size and format, so the check is pixel for pixel.
    QCOMPARE(window.windowIcon().pixmap(icon.size()).toImage().convertToFormat(icon.format()),
             icon);

    // The sample is read straight from disk; TACEDIT_EXAMPLES is a string macro joined to the file
    // name.
    QFile sample(QStringLiteral(TACEDIT_EXAMPLES "/442.tac"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    for (int player = 1; player <= 10; ++player) {
        // Each player's byte for area 18 in the sample decides where his marker must be drawn.
        const auto code = static_cast<tactics::CellCode>(bytes[byteOffset(player, 18)]);
        QCOMPARE(window.pitch()->markerOrigin(player), markerOrigin(code));
    }
    // The pitch at the top left of the client area, right under the menu bar.
    QCOMPARE(window.pitch()->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
    // The pitch has this fixed size, and the panel starts at or beyond its right edge, so the two
    // do not overlap.
    QCOMPARE(window.pitch()->size(), QSize(520, 682));
    QVERIFY(window.panel()->mapTo(&window, QPoint(0, 0)).x() >= 520);
    // Starting a window asks nothing and tells nothing.
    QVERIFY(fake.told.isEmpty() && fake.asked.isEmpty());
}

void EditorWindowTest::pitchIsDrawnAsTheViewerDrawsIt()
{
    // The viewer's prompt is answered with the same team file, so both windows draw the same
    // tactic.
    FakePrompt viewerPrompt({ team });
    Form1 viewer(viewerPrompt.prompt());
    openTactic(viewer);
    viewer.pitch()->moveFrame(QPoint(209, 300)); // where the pointer over area 18 puts it

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    // Opened through the fake prompt, so the editor shows area 18 of the same file.
    open(window, fake, team);
    // The pointer elsewhere: no faint outline of a hovered area.
    QTest::mouseMove(window.pitch(), QPoint(2, 2));

    // Both grabs are converted to one format, so their pixels compare as plain RGB values.
    const QImage seen = viewer.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage edited = window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(edited.size(), seen.size());
    // Alike pixel for pixel but for the numbers on the markers and the selected area's
    // thicker frame and ball.
    QRegion numbers;
    // Each marker's number lies in a 13 by 13 square two pixels in from the marker's origin; these
    // squares are left out of the comparison.
    for (int player = 1; player <= 10; ++player) {
        numbers += QRect(markerOrigin(fixtureCode(player, 18)) + QPoint(2, 2), QSize(13, 13));
    }
    const QRect selected = areaRect(18);
    // A ring two pixels wide: the area shrunk by 1 on each side minus the area shrunk by 3.
    const QRegion frame
        = QRegion(selected.adjusted(1, 1, -1, -1)) - QRegion(selected.adjusted(3, 3, -3, -3));
    // A 13 by 13 square centred on the area's centre.
    const QRect ball(selected.center() - QPoint(6, 6), QSize(13, 13));
    numbers += frame + ball;
    // Points inside that ring on the left side and near the bottom right, where the editor draws
    // dark blue (0, 0, 160) and the viewer does not.
    for (const QPoint edge :
         { selected.topLeft() + QPoint(1, 40), selected.topLeft() + QPoint(2, 40),
           selected.bottomRight() - QPoint(40, 2) }) {
        QCOMPARE(edited.pixelColor(edge), QColor(0, 0, 160));
        QVERIFY(seen.pixelColor(edge) != QColor(0, 0, 160));
    }
    // The ball: white with a black edge and middle, plain on the grass and on the centre spot.
    const QPoint ballEdge(ball.left() + 1, ball.center().y());
    // One pixel in from the ball's left side is dark in the editor and lighter in the viewer;
    // three pixels right of the centre is white, and the centre is dark.
    QVERIFY(qGray(edited.pixel(ballEdge)) < 64);
    QVERIFY(qGray(seen.pixel(ballEdge)) >= 64);
    QVERIFY(qGray(edited.pixel(ball.center() + QPoint(3, 0))) > 200);
    QVERIFY(qGray(edited.pixel(ball.center())) < 64);
    // Counts every pixel outside the left-out squares and ring that differs; a single one fails.
    int differing = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (!numbers.contains(QPoint(x, y)) && seen.pixel(x, y) != edited.pixel(x, y)) {
                ++differing;
            }
        }
    }
    QCOMPARE(differing, 0);
    // The numbers are there, in white on the red.
    for (int player = 1; player <= 10; ++player) {
        // A 9 by 9 square inside each number's area must hold at least one pure white pixel.
        const QRect middle(markerOrigin(fixtureCode(player, 18)) + QPoint(4, 4), QSize(9, 9));
        bool white = false;
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                white = white || edited.pixelColor(x, y) == QColor(255, 255, 255);
            }
        }
        // The failure names the player whose number was not found.
        QVERIFY2(white, qPrintable(QString::number(player)));
    }
}

void EditorWindowTest::opensThroughTheOpenDialog()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    // The open prompt was asked exactly once.
    QCOMPARE(fake.openCalls.size(), 1);
    // Names and patterns are separated by NUL characters: a name, its pattern, the next name, its
    // pattern.
    QCOMPARE(fake.openCalls[0].filterList,
             QStringLiteral("Tactics files") + QChar(0) + "*.tac" + QChar(0) + "All files"
                 + QChar(0) + "*");
    QCOMPARE(fake.openCalls[0].title, std::optional<QString>(QStringLiteral("Open File")));
    // The open prompt gets a title but no default extension.
    QVERIFY(!fake.openCalls[0].defaultExt.has_value());
    QCOMPARE(window.windowTitle(), QStringLiteral("team.tac[*] \u2014 tacedit"));
    QCOMPARE(shownCodes(window, 18), fixtureArea(18));
    // Player 3's panel row in area 18: his number, code 22 and the place it stands for.
    QCOMPARE(window.panel()->rowTexts(3),
             QStringList({ "3", "22", "column 2, row 2, right, own half" }));

    // A cancelled dialog leaves everything as it was.
    action(window, "open")->trigger();
    // With no answer queued, the prompt comes back as cancelled: the path stays, and nothing is
    // told.
    QCOMPARE(window.document()->path(), team);
    QVERIFY(fake.told.isEmpty());
}

void EditorWindowTest::dragMovesThatPlayersByte_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("player");
    QTest::addColumn<QPoint>("target");
    // Offset and new value of each byte that changes.
    QTest::addColumn<ByteChanges>("changes");

    // In area 18 player p stands on code (p - 1) * 16 + 2.
    QTest::newRow("to a free cell")
        << 18 << 3 << markerMiddle(0x77) << ByteChanges { { byteOffset(3, 18), 0x77 } };
    // 0x52 is player 6's code in area 18, (6 - 1) * 16 + 2 = 0x52, so player 3 takes it and player
    // 6 gets 3's old 0x22.
    QTest::newRow("onto a teammate swaps")
        << 18 << 3 << markerMiddle(0x52)
        << ByteChanges { { byteOffset(3, 18), 0x52 }, { byteOffset(6, 18), 0x22 } };
    // The test selects area 1 first, and player 10 goes to 0xE0 there.
    QTest::newRow("in another area")
        << 1 << 10 << markerMiddle(0xE0) << ByteChanges { { byteOffset(10, 1), 0xE0 } };
    // A point near the pitch's top-left corner, off any marker: the drop snaps to the nearest
    // cell, 0xEF, column 14, row 15.
    QTest::newRow("by the touchline, to the nearest cell")
        << 18 << 1 << QPoint(6, 30) << ByteChanges { { byteOffset(1, 18), 0xEF } };
    // Dropped outside the pitch, no byte changes.
    QTest::newRow("off the pitch") << 18 << 3 << QPoint(2, 300) << ByteChanges {};
    QTest::newRow("past the goal line") << 18 << 3 << QPoint(260, 670) << ByteChanges {};
    // Twenty pixels below his own marker's middle, and still on his own cell, so nothing changes.
    QTest::newRow("back on his own cell")
        << 18 << 3 << markerMiddle(0x22) + QPoint(0, 20) << ByteChanges {};
}

void EditorWindowTest::dragMovesThatPlayersByte()
{
    QFETCH(int, area);
    QFETCH(int, player);
    QFETCH(QPoint, target);
    QFETCH(ByteChanges, changes);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    if (area != 18) {
        // (450, 600) lies in area 1, the only area besides 18 that these rows use.
        QTest::mouseClick(window.pitch(), Qt::LeftButton, {}, QPoint(450, 600)); // area 1
        QCOMPARE(window.selectedArea(), area);
    }
    // The marker is found by the code the fixture gives him in that area.
    const auto from = static_cast<tactics::CellCode>(fixtureCode(player, area));
    drag(window.pitch(), markerMiddle(from), target);

    // Modified exactly when some byte changed.
    QCOMPARE(window.isWindowModified(), !changes.isEmpty());
    // The dragged player ends up selected, whether or not the drop changed anything.
    QCOMPARE(window.selectedPlayer(), player);
    const QImage shot = window.pitch()->grab().toImage();
    if (!changes.isEmpty()) {
        // changes[0] is the dragged player's own byte in every row, so his red marker must stand
        // at its new code.
        const auto to = static_cast<tactics::CellCode>(changes[0].second);
        QCOMPARE(shot.pixelColor(markerProbe(to)), red);
        QCOMPARE(window.pitch()->markerOrigin(player), markerOrigin(to));
    } else {
        // With nothing changed, his marker is drawn back where it started.
        QCOMPARE(window.pitch()->markerOrigin(player), markerOrigin(from));
    }

    // Saved over the fixture, so the file's bytes can be compared with the original.
    action(window, "save")->trigger();
    QVERIFY(fake.told.isEmpty() && fake.asked.isEmpty());
    const QByteArray saved = fileBytes(team);
    QList<int> offsets;
    // Every listed byte holds its new value.
    for (const auto &[offset, value] : changes) {
        offsets.append(offset);
        QCOMPARE(int(static_cast<unsigned char>(saved[offset])), value);
    }
    // Sorted so that a row's listing order does not matter; the swap row lists player 3's byte
    // before player 6's.
    std::sort(offsets.begin(), offsets.end());
    // No byte other than those listed may differ.
    QCOMPARE(differingOffsets(original, saved), offsets);
}

void EditorWindowTest::dragInProgressShowsTheTarget()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    EditPitch *pitch = window.pitch();
    // The pitch before the drag, for comparing the ground colours.
    const QImage before = pitch->grab().toImage();

    // Player 3 from 0x22 towards 0x77, still held.
    QTest::mousePress(pitch, Qt::LeftButton, {}, markerMiddle(0x22));
    QTest::mouseMove(pitch, markerMiddle(0x22) + QPoint(20, 0));
    QTest::mouseMove(pitch, markerMiddle(0x77) + QPoint(3, 12));
    // The highlighted cell is reported as a CellIndex, which for code 0x77 is 239 - 0x77 = 120.
    QCOMPARE(pitch->highlightedCell(), std::optional<tactics::CellIndex>(239 - 0x77));
    QImage during = pitch->grab().toImage();
    // While the button is still held, the marker is drawn at the target and no longer on its own
    // cell.
    QCOMPARE(during.pixelColor(markerProbe(0x77)), red);
    QVERIFY(during.pixelColor(markerProbe(0x22)) != red);
    // The cell's ground is lighter where it is highlighted, not elsewhere.
    const QPoint inCell = markerOrigin(0x77) + QPoint(-8, 30);
    const QPoint outside = markerOrigin(0x77) + QPoint(-8, 42);
    QVERIFY(during.pixelColor(inCell).lightness() > before.pixelColor(inCell).lightness());
    QCOMPARE(during.pixelColor(outside), before.pixelColor(outside));
    // Nothing is written to the document until the drop.
    QVERIFY(!window.isWindowModified());

    // Off the pitch the marker goes back and nothing is highlighted; dropped there, nothing
    // changes.
    QTest::mouseMove(pitch, QPoint(1, 1));
    // With the pointer off the pitch, no cell is highlighted.
    QCOMPARE(pitch->highlightedCell(), std::nullopt);
    during = pitch->grab().toImage();
    // The marker is drawn back on its own cell, and the earlier target's ground is plain again.
    QCOMPARE(during.pixelColor(markerProbe(0x22)), red);
    QCOMPARE(during.pixelColor(inCell), before.pixelColor(inCell));
    // Released off the pitch, the drop is refused and the code stays 0x22.
    QTest::mouseRelease(pitch, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.document()->tactic().code(3, 18), 0x22);
}

void EditorWindowTest::dragRepaintsOnlyWhatChanges()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    EditPitch *pitch = window.pitch();
    // A cell's rectangle relative to its marker's origin: starting 12 pixels to the left, 34 wide
    // and 40 high.
    const auto cell
        = [](int code) { return QRect(markerOrigin(code) - QPoint(12, 0), QSize(34, 40)); };
    // A marker's painted rectangle: 3 pixels beyond the origin on each side, 23 square.
    const auto marker
        = [](int code) { return QRect(markerOrigin(code) - QPoint(3, 3), QSize(23, 23)); };
    QTest::mousePress(pitch, Qt::LeftButton, {}, markerMiddle(0x22));
    QTest::mouseMove(pitch, markerMiddle(0x22) + QPoint(20, 0));
    QTest::mouseMove(pitch, markerMiddle(0x77));
    // Paints from the start of the drag are flushed before any recording begins.
    QApplication::processEvents();

    // One step to the next cell: the marker's old and new places and the two cells' highlight.
    PaintRecorder step(pitch);
    // One cell on, from 0x77 to 0x67.
    QTest::mouseMove(pitch, markerMiddle(0x67));
    // Waits for a repaint, then lets any further queued paints in, so the region compared is
    // everything painted for the step.
    QTRY_VERIFY(!step.painted.isEmpty());
    QApplication::processEvents();
    // The exact region: painting anything more, such as the whole pitch, fails.
    const QRegion expected = QRegion(marker(0x77)) + marker(0x67) + cell(0x77) + cell(0x67);
    QCOMPARE(step.painted, expected);

    // The drop repaints the marker's place during the drag, where it lands, and the highlight.
    PaintRecorder drop(pitch);
    // Dropped where the last step left the pointer.
    QTest::mouseRelease(pitch, Qt::LeftButton, {}, markerMiddle(0x67));
    QTRY_VERIFY(!drop.painted.isEmpty());
    QApplication::processEvents();
    // 0x77's cell is not repainted here, because the step before already cleared its highlight.
    QCOMPARE(drop.painted, QRegion(marker(0x67)) + cell(0x67) + marker(0x22));
}

void EditorWindowTest::panelRowDragGivesAPlace()
{
    // Player 10 has no place in area 18.
    QByteArray bytes = original;
    // 0xFF in player 10's byte for area 18, which the panel shows as no place.
    bytes[byteOffset(10, 18)] = char(0xFF);
    const QString path = writeFixture(*dir, QStringLiteral("gap.tac"), bytes);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, path);
    QCOMPARE(window.panel()->rowTexts(10), QStringList({ "10", "FF", "no place" }));

    // Mouse events go to the table's viewport, which is what receives them for its rows.
    QWidget *rows = panelTable(window)->viewport();
    // rowRect is in the panel's coordinates, so it is mapped into the viewport's.
    const QPoint row = rows->mapFrom(window.panel(), window.panel()->rowRect(10).center());
    // The point on the pitch goes through global coordinates, because the pitch and the table
    // share no parent chain to map through.
    const QPoint onPitch = rows->mapFromGlobal(window.pitch()->mapToGlobal(markerMiddle(0xA5)));
    QTest::mousePress(rows, Qt::LeftButton, {}, row);
    // A short leftward move before the move onto the pitch.
    QTest::mouseMove(rows, row + QPoint(-30, 0));
    QTest::mouseMove(rows, onPitch);
    // While over the pitch, the target cell is highlighted as in a marker drag.
    QCOMPARE(window.pitch()->highlightedCell(), std::optional<tactics::CellIndex>(239 - 0xA5));
    QTest::mouseRelease(rows, Qt::LeftButton, {}, onPitch);

    // The drop gives him the code of the cell he was dropped on.
    QCOMPARE(window.document()->tactic().code(10, 18), 0xA5);
    QCOMPARE(window.panel()->rowTexts(10),
             QStringList({ "10", "A5", "column 10, row 5, left, own half" }));
    QCOMPARE(window.pitch()->grab().toImage().pixelColor(markerProbe(0xA5)), red);
    // The player dropped from the panel is selected.
    QCOMPARE(window.selectedPlayer(), 10);
}

void EditorWindowTest::keys_data()
{
    QTest::addColumn<KeyPresses>("keys"); // key, modifiers
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("code"); // the selected player's code in the selected area

    using Keys = KeyPresses;
    // Stored as int, because KeyPresses holds pairs of ints.
    const int shift = Qt::ShiftModifier;
    // From area 18, Left adds one and Up adds five: 18 + 1 + 5 = 24.
    QTest::newRow("arrows move the area")
        << Keys { { Qt::Key_Left, 0 }, { Qt::Key_Up, 0 } } << 24 << 0 << -1;
    // Right subtracts one and Down five: 18 - 1 - 5 = 12.
    QTest::newRow("right and down")
        << Keys { { Qt::Key_Right, 0 }, { Qt::Key_Down, 0 } } << 12 << 0 << -1;
    // The Ups go to 23, 28 and 33, and the fourth is refused; the Lefts go to 34 and 35, and the
    // third is refused.
    QTest::newRow("the edge stops them")
        << Keys { { Qt::Key_Up, 0 },   { Qt::Key_Up, 0 },   { Qt::Key_Up, 0 },  { Qt::Key_Up, 0 },
                  { Qt::Key_Left, 0 }, { Qt::Key_Left, 0 }, { Qt::Key_Left, 0 } }
        << 35 << 0 << -1;
    // Player 4 stands on (4 - 1) * 16 + 2 = 0x32.
    QTest::newRow("digits choose players") << Keys { { Qt::Key_4, 0 } } << 18 << 4 << 0x32;
    QTest::newRow("9 is player 9") << Keys { { Qt::Key_9, 0 } } << 18 << 9 << 0x82;
    // Key 0 picks player 10, whose code is (10 - 1) * 16 + 2 = 0x92.
    QTest::newRow("0 is player 10") << Keys { { Qt::Key_0, 0 } } << 18 << 10 << 0x92;
    // Two Shift+Up steps add 2 to the row and a Shift+Left adds 1 to the column: 0x32 becomes
    // 0x44.
    QTest::newRow("shift and arrows move him") << Keys {
        { Qt::Key_4, 0 }, { Qt::Key_Up, shift }, { Qt::Key_Up, shift }, { Qt::Key_Left, shift }
    } << 18 << 4 << 0x44;
    // Player 1 at 0x02 is already in column 0, so Right is refused; the Downs go to rows 1 and 0,
    // and the third is refused, leaving 0x00.
    QTest::newRow("not past the edge") << Keys { { Qt::Key_1, 0 },
                                                 { Qt::Key_Right, shift },
                                                 { Qt::Key_Down, shift },
                                                 { Qt::Key_Down, shift },
                                                 { Qt::Key_Down, shift } }
                                       << 18 << 1 << 0x00;
    // Down selects area 13 first; one row up, player 2 ends on 0x1E, so his fixture code there is
    // 0x1D.
    QTest::newRow("in the area selected")
        << Keys { { Qt::Key_Down, 0 }, { Qt::Key_2, 0 }, { Qt::Key_Up, shift } } << 13 << 2 << 0x1E;
    // Shift+Left with nobody chosen moves nobody and leaves area 18 selected; a code of -1 skips
    // the code checks.
    QTest::newRow("nobody chosen, nobody moves")
        << Keys { { Qt::Key_Left, shift } } << 18 << 0 << -1;
}

void EditorWindowTest::keys()
{
    QFETCH(KeyPresses, keys);
    QFETCH(int, area);
    QFETCH(int, player);
    QFETCH(int, code);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    for (const auto &[key, modifiers] : keys) {
        // The ints are cast back into the key and its modifiers.
        QTest::keyClick(window.pitch(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(window.selectedArea(), area);
    QCOMPARE(window.selectedPlayer(), player);
    // The panel's heading names the selected area.
    QVERIFY(window.panel()->areaText().contains(QString::number(area)));
    const QImage shot = window.pitch()->grab().toImage();
    const QRect frame = areaRect(area);
    // The frame is drawn blue at both side edges of the selected area.
    QCOMPARE(shot.pixelColor(frame.left(), frame.center().y()), blue);
    QCOMPARE(shot.pixelColor(frame.right(), frame.center().y()), blue);
    // Rows with code -1 chose nobody or moved nobody.
    if (code >= 0) {
        QCOMPARE(int(window.document()->tactic().code(player, area)), code);
        QCOMPARE(window.pitch()->markerOrigin(player), markerOrigin(code));
    }
    // Only the selected player can have moved.
    QList<int> expected = fixtureArea(area);
    // Only the chosen player's entry may differ from the fixture.
    if (code >= 0) {
        expected[player - 1] = code;
    }
    QCOMPARE(shownCodes(window, area), expected);
    // Modified only when a player ended on a code other than his fixture code; the edge row ends
    // on 0x00 after starting at 0x02, so it counts as modified.
    QCOMPARE(window.isWindowModified(), code >= 0 && code != fixtureCode(player, area));
}

void EditorWindowTest::keysReachThePitchAfterMenusAndPrompts_data()
{
    // Keys pressed on the window, wherever the focus is; Return closes each box that comes up.
    QTest::addColumn<KeyPresses>("keys");
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    // Alt+F opens a menu by its mnemonic, and Escape closes it again.
    QTest::newRow("a menu closed by Escape")
        << KeyPresses { { Qt::Key_F, alt }, { Qt::Key_Escape, 0 } };
    // F1 brings up a box, which the timer in the test closes.
    QTest::newRow("the keyboard reference") << KeyPresses { { Qt::Key_F1, 0 } };
    QTest::newRow("a menu, then the reference")
        << KeyPresses { { Qt::Key_F, alt }, { Qt::Key_Escape, 0 }, { Qt::Key_F1, 0 } };
    // A change, then a new tactic: the editor asks whether to save the change.
    QTest::newRow("a question") << KeyPresses { { Qt::Key_1, 0 },
                                                { Qt::Key_Right, shift },
                                                { Qt::Key_N, Qt::ControlModifier } };
}

void EditorWindowTest::keysReachThePitchAfterMenusAndPrompts()
{
    QFETCH(KeyPresses, keys);

    FakePrompts fake;
    // A copy of the fake prompts, so one member can be replaced while the rest stay fake.
    EditorPrompts prompts = fake.prompts();
    prompts.ask = nullptr; // the real question
    EditorWindow window(prompts);
    QVERIFY(showActive(window));
    const ExpectedDialogs expected;
    // Every 10 ms it presses Return on whatever modal box is up. A real box runs its own event
    // loop, so the key click that opened it does not return until the box is closed.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    closer.start(10);
    for (const auto &[key, modifiers] : keys) {
        // Sent to the window's handle, as the system sends them, so the current focus decides
        // which widget gets them.
        QTest::keyClick(window.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    // Waits until the focus has come back to the pitch after the last box closed.
    QTRY_COMPARE(QApplication::focusWidget(), window.pitch());
    QCOMPARE(QApplication::activeWindow(), &window);
    // The digit must then reach the pitch and choose player 3.
    QTest::keyClick(window.windowHandle(), Qt::Key_3);
    QCOMPARE(window.selectedPlayer(), 3);
}

void EditorWindowTest::clickIsPressAndReleaseInOneArea()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    // Clear of area 18's markers, which stand on the row of areas 10 to 6.
    const QPoint inArea1(450, 600), inArea2(350, 600);
    // Pressed in area 1 and released in area 2: the selection stays on 18.
    QTest::mousePress(window.pitch(), Qt::LeftButton, {}, inArea1);
    QTest::mouseRelease(window.pitch(), Qt::LeftButton, {}, inArea2);
    QCOMPARE(window.selectedArea(), 18);
    // The same the other way round.
    QTest::mousePress(window.pitch(), Qt::LeftButton, {}, inArea2);
    QTest::mouseRelease(window.pitch(), Qt::LeftButton, {}, inArea1);
    QCOMPARE(window.selectedArea(), 18);
    // Press and release both in area 2, even 20 and 10 pixels apart, select area 2.
    QTest::mousePress(window.pitch(), Qt::LeftButton, {}, inArea2);
    QTest::mouseRelease(window.pitch(), Qt::LeftButton, {}, inArea2 + QPoint(20, 10));
    QCOMPARE(window.selectedArea(), 2);
}

void EditorWindowTest::copyAndPasteThroughTheClipboard()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);

    // Sent to the window, not the pitch, so the shortcut works wherever the focus is.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    // The clipboard gets area 18's codes spelt as formatted spells them.
    QCOMPARE(QGuiApplication::clipboard()->text(), formatted(fixtureArea(18)));
    QVERIFY(!window.isWindowModified());

    // Into area 1, from text as a user might have typed it.
    clickArea(window, 1);
    // A leading space, a 0x prefix, a line break and lower-case hex are all read as codes.
    QGuiApplication::clipboard()->setText(QStringLiteral(" 0x10 11 12 13 14\n15 16 17 18 1f\n"));
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shownCodes(window, 1),
             QList<int>({ 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x1F }));
    // Player 10's marker moves to the last pasted code.
    QCOMPARE(window.pitch()->markerOrigin(10), markerOrigin(0x1F));
    QVERIFY(window.isWindowModified());
    // Only the selected area takes the paste.
    QCOMPARE(shownCodes(window, 18), fixtureArea(18));

    // One undo takes back the whole paste.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    // A single undo puts area 1 back and clears the modified mark.
    QCOMPARE(shownCodes(window, 1), fixtureArea(1));
    QVERIFY(!window.isWindowModified());
    QVERIFY(fake.told.isEmpty());
}

void EditorWindowTest::pasteOfOtherTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // An empty clipboard.
    QTest::newRow("nothing") << QString() << "this text has none";
    // Nine codes, one short of the ten players.
    QTest::newRow("nine codes") << "00 01 02 03 04 05 06 07 08"
                                << "this text has 9";
    // Nine words of prose, counted as words just as codes are.
    QTest::newRow("prose") << "Four four two with the wingers pushed up high"
                           << "this text has 9";
    // Ten words, the tenth not hex: the problem names its position and the word.
    QTest::newRow("a word that is no code") << "00 01 02 03 04 05 06 07 08 zz"
                                            << "Code 10, \u201Czz\u201D";
}

void EditorWindowTest::pasteOfOtherTextChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    // A single message, and nothing else.
    QCOMPARE(fake.told.size(), 1);
    QVERIFY2(fake.told[0].startsWith("The clipboard holds no formation; nothing was changed."),
             qPrintable(fake.told[0]));
    // The expected problem's curly quotes become straight quotes before the search, so the message
    // must quote with straight ones.
    QVERIFY2(
        fake.told[0].contains(QString(problem).replace(u'\u201C', u'"').replace(u'\u201D', u'"')),
        qPrintable(fake.told[0]));
    QCOMPARE(shownCodes(window, 18), fixtureArea(18));
    QVERIFY(!window.isWindowModified());
    // A refused paste leaves nothing to undo.
    QVERIFY(!window.document()->undoStack()->canUndo());
}

void EditorWindowTest::modifiedMarkFollowsTheUndoStack()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    // Each step with the state the modified mark must then show. The save in the middle moves the
    // clean point, so an undo after it marks the window modified and the redo clears the mark.
    const struct
    {
        std::function<void()> step;
        bool modified;
    } steps[] = {
        { [&] { drag(window.pitch(), markerMiddle(0x22), markerMiddle(0x77)); }, true },
        { [&] { QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier); }, false },
        { [&] { QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
          true },
        { [&] { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); }, false },
        { [&] { QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier); }, true },
        { [&] { QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
          false },
    };
    int index = 0;
    for (const auto &[step, modified] : steps) {
        step();
        // The index names the step that failed.
        QVERIFY2(window.isWindowModified() == modified, qPrintable(QString::number(index++)));
    }
    // The file keeps the 0x77 from the save, even though the document went back and forward
    // afterwards.
    QCOMPARE(int(static_cast<unsigned char>(fileBytes(team)[byteOffset(3, 18)])), 0x77);
    QVERIFY(fake.told.isEmpty() && fake.asked.isEmpty());
}

void EditorWindowTest::undoShowsTheAreaOfTheChange()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    drag(window.pitch(), markerMiddle(0x22), markerMiddle(0x77));
    // Down moves the selection away from the change, to area 13.
    QTest::keyClick(window.pitch(), Qt::Key_Down);
    QCOMPARE(window.selectedArea(), 13);

    // Undo brings back area 18, where the change was, and player 3 returns to 0x22.
    action(window, "undo")->trigger();
    QCOMPARE(window.selectedArea(), 18);
    QCOMPARE(window.pitch()->markerOrigin(3), markerOrigin(0x22));
    // Moved away again before redo, which brings area 18 back as well.
    QTest::keyClick(window.pitch(), Qt::Key_Down);
    action(window, "redo")->trigger();
    QCOMPARE(window.selectedArea(), 18);
    QCOMPARE(window.pitch()->markerOrigin(3), markerOrigin(0x77));
}

void EditorWindowTest::closeWithChangesAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    // Player 3's byte for area 18 on disk after the close: 0x77 only when the change was saved.
    QTest::addColumn<int>("savedCode");
    QTest::newRow("save") << "Save" << true << 0x77;
    QTest::newRow("discard") << "Discard" << true << 0x22;
    QTest::newRow("cancel") << "Cancel" << false << 0x22;
    // An empty answer is the box closed without a choice; the window stays open, as with Cancel.
    QTest::newRow("box closed") << QString() << false << 0x22;
}

void EditorWindowTest::closeWithChangesAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(int, savedCode);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);

    // Nothing changed: no question.
    QVERIFY(window.close());
    // A close with nothing changed asks no question.
    QVERIFY(fake.asked.isEmpty());
    // Shown again for the rest of the test.
    QVERIFY(showActive(window));

    drag(window.pitch(), markerMiddle(0x22), markerMiddle(0x77));
    // Queued before close(), which asks.
    fake.askAnswers = { answer };
    QCOMPARE(window.close(), closed);
    // The question names the file in curly quotes.
    QCOMPARE(fake.asked, QStringList({ "Save the changes to \u201Cteam.tac\u201D?" }));
    QCOMPARE(int(static_cast<unsigned char>(fileBytes(team)[byteOffset(3, 18)])), savedCode);
    // When the close is refused, the change stays in the document and the window is still
    // modified.
    if (!closed) {
        QCOMPARE(window.document()->tactic().code(3, 18), 0x77);
        QVERIFY(window.isWindowModified());
    }
}

void EditorWindowTest::closeAsksWithARealMessageBox()
{
    FakePrompts fake;
    // The same copy-and-replace as in keysReachThePitchAfterMenusAndPrompts, so the close shows a
    // QMessageBox.
    EditorPrompts prompts = fake.prompts();
    prompts.ask = nullptr; // the real question
    EditorWindow window(prompts);
    QVERIFY(showActive(window));
    open(window, fake, team);
    drag(window.pitch(), markerMiddle(0x22), markerMiddle(0x77));

    const ExpectedDialogs expected;
    QString text;
    QStringList buttons;
    // Queued with no delay, this runs inside the box's own event loop once close() has shown it:
    // it records the box's text and every button, then clicks Cancel.
    QTimer::singleShot(0, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible()) {
                text = box->text();
                for (QAbstractButton *button : box->buttons()) {
                    buttons.append(button->text());
                }
                for (QAbstractButton *button : box->buttons()) {
                    // The button texts carry the & of their mnemonics.
                    if (button->text() == QStringLiteral("&Cancel")) {
                        button->click();
                    }
                }
            }
        }
    });
    // Cancel keeps the window open, so close() returns false.
    QVERIFY(!window.close());
    QCOMPARE(text, QStringLiteral("Save the changes to \u201Cteam.tac\u201D?"));
    // Sorted, because the order of a message box's buttons depends on the platform's style.
    buttons.sort();
    QCOMPARE(buttons, QStringList({ "&Cancel", "&Discard", "&Save" }));
    QVERIFY(window.isVisible());
    QVERIFY(window.isWindowModified());
}

void EditorWindowTest::panelShowsCodesAndChecks()
{
    // Area 18: players 4 and 7 share a cell, 9 has no place; the file is short.
    QByteArray bytes = original.left(359);
    // Player 7 gets player 4's code, 0x32, so the two share a cell.
    bytes[byteOffset(7, 18)] = bytes[byteOffset(4, 18)];
    // 0xF4 is a code with no place, as the panel row shows.
    bytes[byteOffset(9, 18)] = char(0xF4);
    // The offset is 341, the length the checks text reports.
    bytes.truncate(byteOffset(10, 18)); // player 10's byte for area 18 is the first one missing
    const QString path = writeFixture(*dir, QStringLiteral("short.tac"), bytes);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    fake.askAnswers = { "Open" }; // shorter than a tactic: asked first
    open(window, fake, path);
    QCOMPARE(fake.asked.size(), 1);

    PlayerPanel *panel = window.panel();
    // The heading adds "the centre" for area 18.
    QCOMPARE(panel->areaText(), QStringLiteral("Ball area 18, the centre"));
    QCOMPARE(panel->rowTexts(1), QStringList({ "1", "02", "column 0, row 2, right, own half" }));
    QCOMPARE(panel->rowTexts(7), QStringList({ "7", "32", "column 3, row 2, right, own half" }));
    QCOMPARE(panel->rowTexts(9), QStringList({ "9", "F4", "no place" }));
    // The missing byte shows as FF, a code with no place.
    QCOMPARE(panel->rowTexts(10), QStringList({ "10", "FF", "no place" }));
    // The checks, one per line: shared cells, missing places, then the short file.
    QCOMPARE(
        panel->checksText(),
        QStringLiteral(
            "Players sharing a cell at column 3, row 2: 4, 7.\nPlayers without a place: 9, 10.\n"
            "The file is shorter than a full tactic (341 of 359 bytes); saving "
            "fills in the rest."));

    // Kept current: player 7, in front, moves away.
    drag(window.pitch(), markerMiddle(0x32), markerMiddle(0x77));
    // Player 4 is left alone on 0x32.
    QCOMPARE(window.document()->tactic().code(7, 18), 0x77);
    // With no shared cell left, the list starts with the missing places.
    QVERIFY2(panel->checksText().startsWith("Players without a place: 9, 10."),
             qPrintable(panel->checksText()));

    // Another area: only the short file is left to tell.
    clickArea(window, 1);
    // Area 1's heading has no suffix.
    QCOMPARE(panel->areaText(), QStringLiteral("Ball area 1"));
    QVERIFY(panel->checksText().startsWith("The file is shorter"));
    // Player 10's byte for area 1 lies before the cut, so he has a place there.
    QCOMPARE(panel->rowTexts(10), QStringList({ "10", "91", "column 9, row 1, centre, own half" }));
}

void EditorWindowTest::mirrorNeedsPartners()
{
    // The fixture puts player p in column p - 1 from the right, in the centre area: 8 stands on
    // the middle column, 6 and 10, 7 and 9 are partners; 1 to 5 have none.
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    // Opened before the window is shown; triggering actions does not need it shown.
    open(window, fake, team);
    // Beside the middle column, which has no opposite area.
    QVERIFY(showActive(window));
    // Area 17 is beside the middle column, so the players' centre-area places decide the partners.
    clickArea(window, 17);
    QCOMPARE(window.selectedArea(), 17);
    // All three commands give the same refusal.
    for (const char *command : { "mirrorFormation", "mirrorToOpposite", "makeSymmetric" }) {
        fake.told.clear();
        action(window, command)->trigger();
        QCOMPARE(fake.told.size(), 1);
        const QStringList lines = fake.told[0].split(u'\n');
        // Five lines for players 1 to 5, then the closing line.
        QCOMPARE(lines.size(), 6);
        for (int player = 1; player <= 5; ++player) {
            QCOMPARE(lines[player - 1],
                     QStringLiteral("Player %1 has no partner: nobody stands on his place in the "
                                    "centre area mirrored across the middle column.")
                         .arg(player));
        }
        QCOMPARE(lines[5], QStringLiteral("Nothing was changed."));
        QVERIFY(fake.asked.isEmpty());
        // A refused command leaves the window unmodified.
        QVERIFY(!window.isWindowModified());
    }

    // Without a place in the centre there is no partner either.
    drag(window.pitch(), markerMiddle(0x02), QPoint(2, 2)); // off the pitch: changes nothing
    // Player 6 gets no place in area 18, which takes away his partner 10's partner too.
    QByteArray bytes = original;
    bytes[byteOffset(6, 18)] = char(0xFF);
    // The drag off the pitch changed nothing, so the window is unmodified and opening another file
    // asks nothing.
    open(window, fake, writeFixture(*dir, QStringLiteral("gap.tac"), bytes));
    fake.told.clear();
    action(window, "mirrorFormation")->trigger();
    // value(0) gives an empty string instead of failing when nothing was told.
    QVERIFY(fake.told.value(0).contains("Player 6 has no partner: he has no place in the centre "
                                        "area.\nPlayer 10 has no partner: nobody stands"));
}

void EditorWindowTest::mirrorCommandsThroughTheMenu()
{
    // The 4-4-2 sample, as New gives it, is symmetric: players 1 and 4, 2 and 3, 5 and 8,
    // 6 and 7, 9 and 10 are partners.
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    // With no file opened, area 1 of the tactic the window starts with.
    clickArea(window, 1);
    const QList<int> area1 = shownCodes(window, 1);
    const QList<int> area5 = shownCodes(window, 5);
    // Mirrors a code's column across 14: column c becomes 14 - c, and the row is kept, so 0x22
    // becomes 0xC2.
    const auto mirrored = [](int code) { return ((14 - (code >> 4)) << 4) | (code & 15); };
    // Indexed by player - 1; each entry is that player's partner.
    const int partner[] = { 4, 3, 2, 1, 8, 7, 6, 5, 10, 9 };
    for (int player = 1; player <= 10; ++player) {
        // Area 5 holds area 1's partners, mirrored.
        QCOMPARE(area5[player - 1], mirrored(area1[partner[player - 1] - 1]));
    }

    // Player 1 stepped one cell to the right; keeping the left half puts him back.
    QTest::keyClick(window.pitch(), Qt::Key_1);
    QTest::keyClick(window.pitch(), Qt::Key_Right, Qt::ShiftModifier);
    // A step to the right takes one off the column, which is 0x10 off the code.
    QCOMPARE(shownCodes(window, 1)[0], area1[0] - 0x10);
    // The question closed without a choice changes nothing.
    action(window, "makeSymmetric")->trigger();
    // With no answer queued, the question is asked once, nothing changes, and the undo stack holds
    // only the step.
    QCOMPARE(fake.asked.size(), 1);
    QCOMPARE(shownCodes(window, 1)[0], area1[0] - 0x10);
    QCOMPARE(shownCodes(window, 5), area5);
    QCOMPARE(window.document()->undoStack()->count(), 1);
    // The answer is the text of the button the question offers.
    fake.askAnswers = { "Keep the Left Half" };
    action(window, "makeSymmetric")->trigger();
    QCOMPARE(fake.asked.size(), 2);
    QCOMPARE(shownCodes(window, 1), area1);
    QCOMPARE(window.pitch()->markerOrigin(1), markerOrigin(area1[0]));

    // Stepped again and mirrored into area 5: his partner, 4, follows him there.
    QTest::keyClick(window.pitch(), Qt::Key_Right, Qt::ShiftModifier);
    // Player 1 is still chosen, so Right steps him again; Mirror to Opposite writes into area 5
    // and leaves area 1 selected.
    action(window, "mirrorToOpposite")->trigger();
    QCOMPARE(window.selectedArea(), 1);
    QList<int> expected = area5;
    // Only player 4's entry in area 5 changes; it takes player 1's stepped code, mirrored.
    expected[3] = mirrored(area1[0] - 0x10);
    QCOMPARE(shownCodes(window, 5), expected);

    // Mirror formation twice gives the area back; each command is one step to undo.
    const QList<int> stepped = shownCodes(window, 1);
    action(window, "mirrorFormation")->trigger();
    // After one mirror, player 4 stands where player 1's code mirrored puts him.
    QCOMPARE(window.pitch()->markerOrigin(4), markerOrigin(mirrored(stepped[0])));
    action(window, "mirrorFormation")->trigger();
    QCOMPARE(shownCodes(window, 1), stepped);
    // Six steps: the first Right, Keep the Left Half, the second Right, Mirror to Opposite and two
    // Mirror Formations.
    QCOMPARE(window.document()->undoStack()->count(), 6);
    fake.askAnswers = { "Cancel" };
    // A cancelled question adds no step.
    action(window, "makeSymmetric")->trigger();
    QCOMPARE(window.document()->undoStack()->count(), 6);
    QVERIFY(fake.told.isEmpty());
}

void EditorWindowTest::mirrorToOppositeRefusesTheMiddleColumn_data()
{
    QTest::addColumn<int>("area");
    QTest::newRow("top") << 3;
    QTest::newRow("centre") << 18;
    QTest::newRow("bottom") << 33;
}

void EditorWindowTest::mirrorToOppositeRefusesTheMiddleColumn()
{
    // A middle-column area is its own opposite: mirroring it there would only swap partners.
    QFETCH(int, area);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    clickArea(window, area);
    QCOMPARE(window.selectedArea(), area);
    // Player 9 stepped aside, so that a swap would show.
    QTest::keyClick(window.pitch(), Qt::Key_9);
    QTest::keyClick(window.pitch(), Qt::Key_Right, Qt::ShiftModifier);
    const QList<int> before = shownCodes(window, area);
    // One step so far, from the Right.
    QCOMPARE(window.document()->undoStack()->count(), 1);
    action(window, "mirrorToOpposite")->trigger();
    // The refusal is told, and no question is asked.
    QCOMPARE(fake.told,
             QStringList(QStringLiteral("Ball Area %1 is in the middle column: it is its own "
                                        "opposite area, so nothing was changed.\nTo swap the "
                                        "partners within it, use Mirror Formation.")
                             .arg(area)));
    QVERIFY(fake.asked.isEmpty());
    QCOMPARE(shownCodes(window, area), before);
    // No step is added.
    QCOMPARE(window.document()->undoStack()->count(), 1);
}

void EditorWindowTest::commandThatChangesNothingSaysSo()
{
    // The 4-4-2 sample is symmetric: mirroring its centre area changes nothing.
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QUndoStack *stack = window.document()->undoStack();
    // No file is opened: the window's starting tactic, the symmetric sample.
    action(window, "mirrorFormation")->trigger();
    // A command that would change nothing pushes no step.
    QCOMPARE(stack->count(), 0);
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.resultText(),
             QStringLiteral("Nothing to do: Mirror Formation of Ball Area 18 would leave the "
                            "tactic as it is."));

    // A change is one step, named by what it did.
    window.pitch()->dropAt(1, markerMiddle(0x77));
    QCOMPARE(stack->count(), 1);
    // The step's name is the result's text without "Done: " and the final full stop.
    QCOMPARE(stack->undoText(), QStringLiteral("Move Player 1 to column 7, row 7 in Ball Area 18"));
    QCOMPARE(window.resultText(),
             QStringLiteral("Done: Move Player 1 to column 7, row 7 in Ball Area 18."));
    // The Undo action's text carries the step's name after the mnemonic.
    QCOMPARE(action(window, "undo")->text(),
             QStringLiteral("&Undo Move Player 1 to column 7, row 7 in Ball Area 18"));
    QVERIFY(fake.told.isEmpty() && fake.asked.isEmpty());
}

void EditorWindowTest::keyboardPlacesAPlayerWithNoPlace()
{
    QByteArray bytes = original;
    // 0xF4 gives player 9 no place in area 18.
    bytes[byteOffset(9, 18)] = char(0xF4);
    const QString path = writeFixture(*dir, QStringLiteral("unplaced.tac"), bytes);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, path);
    QTest::keyClick(window.pitch(), Qt::Key_9);
    // With no place to step from, the arrow gives him one instead of being refused.
    QTest::keyClick(window.pitch(), Qt::Key_Up, Qt::ShiftModifier);
    // In the middle of the area: the cell just below the centre spot.
    QCOMPARE(int(window.document()->tactic().code(9, 18)), 0x77);
    // Placing him is one step to undo.
    QCOMPARE(window.document()->undoStack()->count(), 1);
    QCOMPARE(window.panel()->rowTexts(9),
             QStringList({ "9", "77", "column 7, row 7, centre, own half" }));
}

void EditorWindowTest::droppedFileOpens()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QMimeData data;
    // A file URL, as a file manager's drag would carry.
    data.setUrls({ QUrl::fromLocalFile(team) });
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Marked unaccepted first, so acceptance afterwards can only come from the window's handler.
    enter.setAccepted(false);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    // The drop opens the file just as the Open prompt would.
    QApplication::sendEvent(&window, &drop);
    QCOMPARE(window.document()->path(), team);
    QCOMPARE(shownCodes(window, 18), fixtureArea(18));

    // Text is not a file.
    QMimeData text;
    // The same path, but as text with no URL.
    text.setText(team);
    QDragEnterEvent refused(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, {});
    refused.setAccepted(false);
    QApplication::sendEvent(&window, &refused);
    QVERIFY(!refused.isAccepted());
}

void EditorWindowTest::recentFilesAreRemembered()
{
    const QString other = writeFixture(*dir, QStringLiteral("other.tac"), original);
    {
        // The first window lives only within this block, so its list can reach the second window
        // only through the settings.
        FakePrompts fake;
        EditorWindow window(fake.prompts());
        open(window, fake, team);
        open(window, fake, other);
    }
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QMenu *recent = recentMenu(window);
    QVERIFY(recent);
    QStringList listed;
    for (QAction *entry : recent->actions()) {
        listed.append(entry->text());
    }
    // The newest file first.
    QCOMPARE(listed, QStringList({ other, team }));
    // Entry 1 is the older file, team.
    recent->actions().at(1)->trigger();
    QCOMPARE(window.document()->path(), team);

    // Opened again, a file moves to the top rather than showing twice.
    emit recent->aboutToShow();
    // The entries are read after aboutToShow, the signal the menu sends before it opens.
    listed.clear();
    for (QAction *entry : recent->actions()) {
        listed.append(entry->text());
    }
    QCOMPARE(listed, QStringList({ team, other }));
}

void EditorWindowTest::recentFilesForgetWhatFailsToOpen()
{
    const QString other = writeFixture(*dir, QStringLiteral("other.tac"), original);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, other);
    open(window, fake, team);
    // Deleted, so reopening it from the menu fails.
    QVERIFY(QFile::remove(other));
    QMenu *recent = recentMenu(window);
    QVERIFY(recent);
    QCOMPARE(recent->actions().size(), 2);
    // The failed file is second, since team was opened after it.
    QCOMPARE(recent->actions().at(1)->text(), other);
    recent->actions().at(1)->trigger();
    // The failure is told once, and the open document stays team.
    QCOMPARE(fake.told.size(), 1);
    QCOMPARE(window.document()->path(), team);

    emit recent->aboutToShow();
    QStringList listed;
    for (QAction *entry : recent->actions()) {
        listed.append(entry->text());
    }
    // The file that failed to open is gone from the list.
    QCOMPARE(listed, QStringList({ team }));
}

void EditorWindowTest::recentFilesReadAsASettingsFileKeepsThem_data()
{
    // %1 and %2: two files' paths.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("listed");
    // A path in the @ByteArray(...) form, as QSettings writes byte arrays.
    QTest::newRow("one name as bytes") << QStringLiteral("recentFiles=@ByteArray(%1)") << 1;
    QTest::newRow("one name as text") << QStringLiteral("recentFiles=%1") << 1;
    // Two paths in one comma-separated value.
    QTest::newRow("two names") << QStringLiteral("recentFiles=@ByteArray(%1), @ByteArray(%2)") << 2;
    // An empty value lists nothing, and the menu shows its placeholder.
    QTest::newRow("none") << QStringLiteral("recentFiles=") << 0;
}

void EditorWindowTest::recentFilesReadAsASettingsFileKeepsThem()
{
    QFETCH(QString, line);
    QFETCH(int, listed);
    const QString other = writeFixture(*dir, QStringLiteral("other.tac"), original);
    {
        // As the settings file holds them when the editor starts another time.
        QSettings settings;
        // Cleared and synced, so the settings file is written out before it is overwritten by
        // hand.
        settings.clear();
        settings.sync();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Ini text in a [General] group, with %1 and %2 of the row filled in with team and other.
        file.write(QStringLiteral("[General]\n%1\n").arg(line.arg(team, other)).toUtf8());
    }
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QMenu *recent = recentMenu(window);
    QVERIFY(recent);
    QStringList entries;
    for (QAction *entry : recent->actions()) {
        entries.append(entry->text());
    }
    // The first listed paths, in the order the line gives them.
    const QStringList expected = QStringList({ team, other }).mid(0, listed);
    // With no paths, the menu holds only its placeholder entry.
    QCOMPARE(entries, listed ? expected : QStringList({ QStringLiteral("No recent files") }));
}

// Creates the application and runs each private slot in turn, with init before every one.
QTEST_MAIN(EditorWindowTest)
#include "editorwindow_test.moc"
