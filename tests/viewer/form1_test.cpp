/*
 * Drives a Form1 through its window, menu, pointer, keyboard and open dialog, and checks both the
 * recorded state and the pixels painted on the pitch. A FakePrompt stands in for the file dialog,
 * returning queued paths, or an empty path to cancel, and recording each call. Its whileUp hook
 * runs code while the dialog would be up. Each test gets a fresh temporary directory with a full
 * fixture file. The helpers compare markers and state against the positions and cell codes that
 * the tactics fixture derives for each player and area. Red is the marker fill, blue the area
 * frame and green a test outline colour.
 */
#include "pitch/pitchpainting.h"
#include "tests/support/fakeprompt.h"
#include "tests/support/modalguard.h"
#include "tests/support/openfiles.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include "tactics/formation.h"
#include "tactics/pitchgeometry.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

using PointerEvents = std::function<void(Form1 &, QPoint)>;

namespace {

// Pure red is the marker fill that isRed looks for.
const QColor red(255, 0, 0);
// Pure blue is the frame colour; no other pixel of the pitch should be blue in these tests.
const QColor blue(0, 0, 255);
// Used only as a palette colour that the default outline is checked not to be.
const QColor green(0, 255, 0);

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startState();
    void windowAndMenu();
    void windowIconIsTheIconAsset();
    void menuAccessKeysOpenTheDialog();
    void frameFollowsThePointer_data();
    void frameFollowsThePointer();
    void openShowsTheCentreFormation();
    void openTakesAnyName_data();
    void openTakesAnyName();
    void clickReadsTheAreasPositions_data();
    void clickReadsTheAreasPositions();
    void clickShowsTheAreasFormation_data();
    void clickShowsTheAreasFormation();
    void clickIsPressAndReleaseInOneZone();
    void clickOnAMarkerIsTheZonesClick_data();
    void clickOnAMarkerIsTheZonesClick();
    void clickWithoutFileOnlyRecordsTheArea();
    void noFileIsOpenWhileTheDialogIsUp();
    void cancelWithoutFileChangesNothing_data();
    void cancelWithoutFileChangesNothing();
    void cancelWhileLoadedLeavesNoFile();
    void reopenGoesBackToTheCentre();
    void missingBytesAndNoCellHideThoseMarkers();
    void failedOpenIsShownAndLeavesNoFile();
    void closeRequestClosesTheFile();
    void frameLiesOverMarkers();
    void markerIsExactlySeventeenPixels();
    void markerOutlineFollowsThePalette();
    void moveRepaintsOnlyOldAndNewPlaces();
    void keyboardMirrorsThePointer_data();
    void keyboardMirrorsThePointer();
    void keyboardReachesThePitch();
    void keyboardOutlineShowsWhereTheKeysAre();
    void keysReachThePitchAfterTheMenu();
    void pointerIsIgnoredWhileTheDialogIsUp_data();
    void pointerIsIgnoredWhileTheDialogIsUp();

private:
    // The pitch grabbed on its own, at the pitch's size, independent of the window's frame and
    // menu bar.
    QImage shot(Form1 &form) { return form.pitch()->grab().toImage(); }
    bool isRed(const QImage &image, QPoint p) { return image.pixelColor(p) == red; }
    void hover(Form1 &form, QPoint p) { QTest::mouseMove(form.pitch(), p); }
    // A left click with no modifiers, in pitch coordinates.
    void click(Form1 &form, QPoint p) { QTest::mouseClick(form.pitch(), Qt::LeftButton, {}, p); }
    void expectMarkersOf(Form1 &form, int area);
    void expectFormation(Form1 &form, int area);
    void show(Form1 &form);

    std::unique_ptr<QTemporaryDir> dir;
    QString fullFile;
};

void Form1Test::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    fullFile = writeFixture(*dir, "team.tac", tacticsBytes(359));
}

// Each marker's centre pixel, 8 pixels in from its origin in both directions, must be red.
void Form1Test::expectMarkersOf(Form1 &form, int area)
{
    const QImage image = shot(form);
    for (int player = 1; player <= 10; ++player) {
        const QPoint origin = markerOrigin(fixtureCode(player, area));
        QCOMPARE(form.pitch()->items().shPlr[player - 1], origin);
        QVERIFY2(isRed(image, origin + QPoint(8, 8)), qPrintable(QString::number(player)));
    }
}

// Checks the full result of reading one area: the selected area, a player count of 11, each
// player's file position and cell code, and the markers drawn.
void Form1Test::expectFormation(Form1 &form, int area)
{
    const ViewerState &state = form.state();
    QCOMPARE(int(state.selectedArea), area);
    QCOMPARE(state.playerNo, 11);
    for (int player = 1; player <= 10; ++player) {
        QCOMPARE(state.recordPos[player - 1], fixturePosition(player, area));
        QCOMPARE(state.cellCode[player - 1], fixtureCode(player, area));
    }
    expectMarkersOf(form, area);
}

void Form1Test::show(Form1 &form)
{
    form.show();
    // Grabbing or sending window-system events needs the window to be actually exposed, not just
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void Form1Test::startState()
{
    Form1 form;
    const QImage image = shot(form);
    QCOMPARE(image.size(), QSize(520, 682));

    // All ten markers on one another at the top-left corner.
    QVERIFY(isRed(image, { 8, 8 }));
    QVERIFY(!isRed(image, { 8, 17 }));
    QVERIFY(!isRed(image, { 17, 8 }));
    for (const QPoint &origin : form.pitch()->items().shPlr) {
        QCOMPARE(origin, QPoint(0, 0));
    }
    // No blue frame anywhere.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY(image.pixelColor(x, y) != blue);
        }
    }
    const ViewerState &state = form.state();
    QCOMPARE(state.fileLoaded, 0);
    QCOMPARE(state.selectedArea, 0);
    QCOMPARE(state.playerNo, 0);
    QVERIFY(state.tacticPath.isEmpty());
    // A default-constructed array is all zero, so nothing has been read yet.
    QCOMPARE(state.recordPos, decltype(state.recordPos) {});
    QCOMPARE(state.cellCode, decltype(state.cellCode) {});
    // The cells lie where their rule puts them.
    QCOMPARE(form.pitch()->Shape1(0), QRect(16, 24, 34, 40));
    QCOMPARE(form.pitch()->Shape1(239), QRect(464, 624, 34, 40));
}

void Form1Test::windowAndMenu()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("KLEBO Brelloc"));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.pitch()->size(), QSize(520, 682));
    // The pitch starts at the window's left edge, with no margin.
    QCOMPARE(form.pitch()->mapTo(&form, QPoint(0, 0)).x(), 0);
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(form.minimumSize(), form.maximumSize());

    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // As the window system is asked for it.
    const Qt::WindowFlags asked = form.windowHandle()->flags();
    QVERIFY(asked & Qt::WindowCloseButtonHint);
    QVERIFY(!(asked & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(asked & Qt::WindowMaximizeButtonHint));
    QVERIFY(asked & Qt::MSWindowsFixedSizeDialogHint);

    const QRect screen = form.screen()->availableGeometry();
    // Centred on the available screen area to within one pixel, allowing for rounding when halving
    // odd sizes.
    QVERIFY(qAbs(form.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form.geometry().center().y() - screen.center().y()) <= 1);

    const QList<QAction *> menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    const QList<QAction *> entries = menus[0]->menu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0]->text(), QStringLiteral("&Open Tactic"));
    // The entry is reached only by the menu's access keys, not by a shortcut.
    QVERIFY(entries[0]->shortcut().isEmpty());
}

void Form1Test::menuAccessKeysOpenTheDialog()
{
    FakePrompt fake;
    Form1 form(fake.prompt());
    form.show();
    // Key events need the window to be active, not just exposed.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    QMenu *fileMenu = form.menuBar()->actions()[0]->menu();
    QTRY_VERIFY(fileMenu->isVisible());
    QTest::keyClick(fileMenu, Qt::Key_O);
    // The prompt is called from the menu's event handling, so the test waits for it rather than
    // checking at once.
    QTRY_COMPARE(fake.calls.size(), 1);

    const FakePrompt::Call &call = fake.calls[0];
    QCOMPARE(call.owner, &form);
    // Filter pairs are separated by a NUL character, description first and pattern second.
    QCOMPARE(call.filterList, QStringLiteral("ZUNK Tsctics Files(*.tac)") + QChar(0) + "*.TAC");
    QCOMPARE(call.title, std::optional<QString>(QStringLiteral("Open File")));
    // The open dialog is given a title but no default extension.
    QVERIFY(!call.defaultExt.has_value());
}

void Form1Test::windowIconIsTheIconAsset()
{
    const QImage asset
        = QImage(QStringLiteral(ASSETS_DIR "/tacview.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(asset.size(), QSize(32, 32));
    Form1 form;
    const QImage icon
        = form.windowIcon().pixmap(asset.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), asset.size());
    for (int y = 0; y < asset.height(); ++y) {
        for (int x = 0; x < asset.width(); ++x) {
            QVERIFY2(icon.pixel(x, y) == asset.pixel(x, y), qPrintable(u"%1, %2"_s.arg(x).arg(y)));
        }
    }
}

void Form1Test::frameFollowsThePointer_data()
{
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QPoint>("frame");

    // A point in an area puts the frame at that area's top-left corner.
    QTest::newRow("area 1") << QList<QPoint> { { 450, 600 } } << QPoint(409, 570);
    QTest::newRow("area 35") << QList<QPoint> { { 9, 30 } } << QPoint(9, 30);
    QTest::newRow("area 11") << QList<QPoint> { { 500, 400 } } << QPoint(405, 390);
    QTest::newRow("area 12") << QList<QPoint> { { 350, 400 } } << QPoint(309, 390);
    // x 406 lies in both area 11 and area 12; the frame goes to area 12.
    QTest::newRow("strip of 11 and 12") << QList<QPoint> { { 406, 400 } } << QPoint(309, 390);
    // Points outside the grid frame nothing, and the frame stays out of sight.
    QTest::newRow("bare window") << QList<QPoint> { { 4, 300 }, { 506, 400 } }
                                 << PitchItems::outOfSight;
    // Leaving the grid keeps the frame on the last area it framed.
    QTest::newRow("stays after leaving the grid")
        << QList<QPoint> { { 260, 344 }, { 260, 670 }, { 2, 2 } } << QPoint(209, 300);
}

void Form1Test::frameFollowsThePointer()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(QPoint, frame);

    Form1 form;
    show(form);
    for (const QPoint &p : path) {
        hover(form, p);
    }
    QCOMPARE(form.pitch()->items().Shape2, frame);
    if (frame == PitchItems::outOfSight) {
        return;
    }
    const QImage image = shot(form);
    // The frame spans 100 by 90 pixels, so its far edges are 99 and 89 pixels from the origin.
    const int right = frame.x() + 99, bottom = frame.y() + 89;
    // Corners and edge midpoints of the outline are blue.
    for (const QPoint &edge : { frame, QPoint(right, bottom), QPoint(frame.x() + 50, frame.y()),
                                QPoint(right, frame.y() + 45), QPoint(frame.x() + 50, bottom) }) {
        QCOMPARE(image.pixelColor(edge), blue);
    }
    // One pixel outside each edge, and one pixel inside the corner, are not blue, so the outline
    // is a single pixel wide.
    for (const QPoint &off : { frame - QPoint(1, 0), QPoint(right + 1, frame.y()),
                               QPoint(frame.x() + 50, bottom + 1), frame + QPoint(1, 1) }) {
        QVERIFY(image.pixelColor(off) != blue);
    }
}

void Form1Test::openShowsTheCentreFormation()
{
    FakePrompt fake({ fullFile });
    Form1 form(fake.prompt());
    openTactic(form);

    QCOMPARE(form.state().fileLoaded, -1);
    QCOMPARE(form.state().tacticPath, fullFile);
    expectFormation(form, 18);
    // Area 18 reads position 27 for player 1, then every 35 bytes: 27 + 35 × 9 = 342 for player
    // 10.
    QCOMPARE(
        form.state().recordPos,
        (std::array<tactics::FilePosition, 10> { 27, 62, 97, 132, 167, 202, 237, 272, 307, 342 }));
}

void Form1Test::openTakesAnyName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("accents") << u"Équipes"_s << u"Défense à 4.tac"_s;
    // Beyond the 8-bit code pages of Windows.
    QTest::newRow("Cyrillic") << u"Команда"_s << u"Тактика 4-4-2.tac"_s;
    QTest::newRow("Japanese") << u"チーム"_s << u"戦術.tac"_s;
    // Characters outside the Basic Multilingual Plane take surrogate pairs in QString.
    QTest::newRow("beyond the BMP") << u"𝔗eam"_s << u"⚽ 𝔗.tac"_s;
}

void Form1Test::openTakesAnyName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QVERIFY(QDir(dir->path()).mkdir(folder));
    const QString file = writeFixture(*dir, folder + u'/' + name, tacticsBytes(359));
    FakePrompt fake({ file });
    Form1 form(fake.prompt());
    openTactic(form);

    QCOMPARE(form.state().fileLoaded, -1);
    expectFormation(form, 18);
}

void Form1Test::clickReadsTheAreasPositions_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QList<int>>("positions");
    // Area n reads 9 + n for player 1 and then every 35 bytes; area 1 gives 10, 45, … 325.
    QTest::newRow("area 1") << 1 << QList<int> { 10, 45, 80, 115, 150, 185, 220, 255, 290, 325 };
    QTest::newRow("area 18") << 18 << QList<int> { 27, 62, 97, 132, 167, 202, 237, 272, 307, 342 };
    QTest::newRow("area 35") << 35 << QList<int> { 44, 79, 114, 149, 184, 219, 254, 289, 324, 359 };
}

void Form1Test::clickReadsTheAreasPositions()
{
    QFETCH(int, area);
    QFETCH(QList<int>, positions);
    FakePrompt fake({ fullFile });
    Form1 form(fake.prompt());
    openTactic(form);
    // 1 + area % 35 is never area itself: 1 gives 2, 18 gives 19, 35 gives 1.
    clickArea(form, 1 + area % 35); // another area first, so that the click changes them
    clickArea(form, area);
    const auto &recordPos = form.state().recordPos;
    QCOMPARE(QList<int>(recordPos.begin(), recordPos.end()), positions);
}

void Form1Test::clickShowsTheAreasFormation_data()
{
    QTest::addColumn<QList<int>>("areas");
    QTest::newRow("area 1") << QList<int> { 1 };
    QTest::newRow("area 35") << QList<int> { 35 };
    QTest::newRow("area 11") << QList<int> { 11 };
    QTest::newRow("one after another") << QList<int> { 7, 26, 3 };
    QTest::newRow("the shown area again") << QList<int> { 18, 18 };
}

void Form1Test::clickShowsTheAreasFormation()
{
    QFETCH(QList<int>, areas);
    FakePrompt fake({ fullFile });
    Form1 form(fake.prompt());
    openTactic(form);
    for (const int area : areas) {
        clickArea(form, area);
    }
    // Only the last area clicked determines what is shown.
    expectFormation(form, areas.last());
}

void Form1Test::clickIsPressAndReleaseInOneZone()
{
    FakePrompt fake({ fullFile });
    Form1 form(fake.prompt());
    openTactic(form);

    // Pressed in one zone and released in another, either way round: no click.
    QTest::mousePress(form.pitch(), Qt::LeftButton, {}, { 350, 340 }); // area 17
    QTest::mouseRelease(form.pitch(), Qt::LeftButton, {}, { 150, 340 }); // area 19
    // Opening selected area 18, and the mismatched press and release leave it selected.
    QCOMPARE(int(form.state().selectedArea), 18);
    QTest::mousePress(form.pitch(), Qt::LeftButton, {}, { 150, 340 });
    QTest::mouseRelease(form.pitch(), Qt::LeftButton, {}, { 350, 340 });
    QCOMPARE(int(form.state().selectedArea), 18);
    // The right button clicks nothing; nor does the bare window.
    QTest::mouseClick(form.pitch(), Qt::RightButton, {}, { 350, 340 });
    // x 4 and x 506 lie outside the grid, in the bare window.
    click(form, { 4, 340 });
    click(form, { 506, 400 });
    QCOMPARE(int(form.state().selectedArea), 18);
    // In the strip where areas 11 and 12 overlap, zone 12 is in front.
    click(form, { 406, 400 });
    expectFormation(form, 12);
}

void Form1Test::clickOnAMarkerIsTheZonesClick_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QPoint>("within");
    QTest::addColumn<int>("area");

    // Area 18's markers stand on the row of zones 10 to 6 (y 480 to 569), player 1 rightmost at
    // x 476 to 492 in zone 6, then every 32 pixels to the left.
    QTest::newRow("player 1, its centre, zone 6") << 1 << QPoint(8, 8) << 6;
    QTest::newRow("player 4, its outline, zone 7") << 4 << QPoint(0, 8) << 7;
    QTest::newRow("player 7, its centre, zone 8") << 7 << QPoint(8, 8) << 8;
    QTest::newRow("player 10, its bottom, zone 9") << 10 << QPoint(8, 16) << 9;
}

void Form1Test::clickOnAMarkerIsTheZonesClick()
{
    QFETCH(int, player);
    QFETCH(QPoint, within);
    QFETCH(int, area);
    FakePrompt fake({ fullFile });
    Form1 form(fake.prompt());
    show(form);
    openTactic(form);

    // The click lands inside the marker, not beside it.
    const QPoint onMarker = form.pitch()->items().shPlr[player - 1] + within;
    QVERIFY(markerRect(form.pitch()->items().shPlr[player - 1]).contains(onMarker));
    // The marker, not the pitch, shows there.
    QVERIFY(shot(form).pixelColor(onMarker) != QImage(u":/pitch.gif"_s).pixelColor(onMarker));
    click(form, onMarker);
    expectFormation(form, area);
}

void Form1Test::clickWithoutFileOnlyRecordsTheArea()
{
    Form1 form;
    clickArea(form, 7);
    QCOMPARE(int(form.state().selectedArea), 7);
    // Without a file nothing is read, so the player count stays at 0 and no marker moves.
    QCOMPARE(form.state().playerNo, 0);
    QCOMPARE(form.state().recordPos, decltype(form.state().recordPos) {});
    for (const QPoint &origin : form.pitch()->items().shPlr) {
        QCOMPARE(origin, QPoint(0, 0));
    }
}

void Form1Test::noFileIsOpenWhileTheDialogIsUp()
{
    FakePrompt fake({ fullFile, fullFile });
    Form1 form(fake.prompt());
    QList<int> descriptors;
    QList<int> loaded;
    // whileUp runs while the prompt is up, recording how many descriptors the file has and whether
    // a file counts as loaded at that moment.
    fake.whileUp = [&] {
        descriptors.append(openCount(fullFile));
        loaded.append(form.state().fileLoaded);
    };

    openTactic(form);
    // One descriptor after opening.
    QCOMPARE(openCount(fullFile), 1);
    openTactic(form); // with the first file open until the command starts
    // Still one descriptor after reopening, so the earlier descriptor was closed.
    QCOMPARE(openCount(fullFile), 1);
    // Zero both times: the open file is closed before the dialog appears, not after a new path is
    // chosen.
    QCOMPARE(descriptors, QList<int>({ 0, 0 }));
    QCOMPARE(loaded, QList<int>({ 0, 0 }));
}

void Form1Test::cancelWithoutFileChangesNothing_data()
{
    QTest::addColumn<QList<int>>("clicked");
    QTest::newRow("at start") << QList<int> {};
    QTest::newRow("after clicks") << QList<int> { 7, 30 };
}

void Form1Test::cancelWithoutFileChangesNothing()
{
    QFETCH(QList<int>, clicked);
    FakePrompt fake;
    Form1 form(fake.prompt());
    show(form);
    for (const int area : clicked) {
        clickArea(form, area);
    }
    // Puts a frame on the pitch, so the test can check that a cancel leaves it as it was.
    hover(form, { 260, 344 });
    const ViewerState before = form.state();
    const PitchItems items = form.pitch()->items();
    const QImage picture = shot(form);

    openTactic(form);
    QCOMPARE(fake.calls.size(), 1);
    const ViewerState &after = form.state();
    QCOMPARE(after.fileLoaded, 0);
    QVERIFY(after.tacticPath.isEmpty());
    // The selected area stays as the last click left it, or 0 with no clicks.
    QCOMPARE(int(after.selectedArea), clicked.isEmpty() ? 0 : clicked.last());
    QCOMPARE(after.playerNo, 0);
    QCOMPARE(after.recordPos, before.recordPos);
    QCOMPARE(after.cellCode, before.cellCode);
    // With no file ever read, every marker is still at the origin.
    QCOMPARE(form.pitch()->items().shPlr, decltype(items.shPlr) {});
    QCOMPARE(form.pitch()->items().Shape2, items.Shape2);
    // The pitch looks pixel for pixel as it did before the cancel.
    QCOMPARE(shot(form), picture);
}

void Form1Test::cancelWhileLoadedLeavesNoFile()
{
    // An empty path stands for a cancelled dialog.
    FakePrompt fake({ fullFile, QString(), fullFile });
    Form1 form(fake.prompt());
    show(form);
    openTactic(form);
    clickArea(form, 5);
    const PitchItems before = form.pitch()->items();

    openTactic(form); // cancelled
    // Cancelling closes the file that was loaded and clears the path.
    QCOMPARE(form.state().fileLoaded, 0);
    QVERIFY(form.state().tacticPath.isEmpty());
    QCOMPARE(int(form.state().selectedArea), 5);
    QCOMPARE(form.pitch()->items().shPlr, before.shPlr);

    clickArea(form, 30);
    QCOMPARE(int(form.state().selectedArea), 30);
    // Clicks after the cancel record the area but read nothing, so no marker moves.
    QCOMPARE(form.pitch()->items().shPlr, before.shPlr);
    expectMarkersOf(form, 5); // still shows the last formation read
    hover(form, { 50, 50 });
    // The frame still follows the pointer with no file loaded.
    QCOMPARE(form.pitch()->items().Shape2, QPoint(9, 30));

    openTactic(form); // works as from the start
    // A new open after the cancel starts again from area 18.
    expectFormation(form, 18);
}

void Form1Test::reopenGoesBackToTheCentre()
{
    const QString other = writeFixture(
        *dir, "other.tac",
        tacticsBytes(359, [](int player, int area) { return fixtureCode(player, area) ^ 0x08; }));
    FakePrompt fake({ fullFile, other });
    Form1 form(fake.prompt());
    openTactic(form);
    clickArea(form, 33);
    openTactic(form);
    // Reopening resets the selected area from 33 to 18.
    QCOMPARE(int(form.state().selectedArea), 18);
    QCOMPARE(form.state().tacticPath, other);
    for (int player = 1; player <= 10; ++player) {
        // The codes come from the second file, whose codes all differ from the first by the same
        // XOR.
        QCOMPARE(int(form.state().cellCode[player - 1]), fixtureCode(player, 18) ^ 0x08);
    }
}

void Form1Test::missingBytesAndNoCellHideThoseMarkers()
{
    // Ends after position 167: players 6 to 10 of area 18 lie beyond the end. Player 2's code
    // names no cell.
    const QString shortFile
        = writeFixture(*dir, "short.tac", tacticsBytes(167, [](int player, int area) {
              // Every player but 2 keeps its fixture code.
              return player == 2 ? 0xF3 : fixtureCode(player, area);
          }));
    FakePrompt fake({ fullFile, shortFile });
    Form1 form(fake.prompt());
    openTactic(form);
    const QImage before = shot(form);
    openTactic(form);
    const QImage after = shot(form);

    QCOMPARE(form.state().fileLoaded, -1);
    QCOMPARE(form.state().playerNo, 11);
    for (int player = 1; player <= 10; ++player) {
        const QPoint placed = markerOrigin(fixtureCode(player, 18));
        // Player 5 reads position 27 + 35 × 4 = 167, the last byte present; players 6 to 10 read
        // beyond it, and player 2 has no cell.
        const bool shown = player != 2 && player <= 5;
        // The full file places every marker first, so each one hidden afterwards was hidden by the
        // short file.
        QVERIFY(isRed(before, placed + QPoint(8, 8)));
        QCOMPARE(isRed(after, placed + QPoint(8, 8)), shown);
        QCOMPARE(form.pitch()->items().shPlr[player - 1], shown ? placed : PitchItems::outOfSight);
    }
}

void Form1Test::failedOpenIsShownAndLeavesNoFile()
{
    const QString missing = dir->filePath("missing.tac");
    FakePrompt fake({ fullFile, missing });
    Form1 form(fake.prompt());
    form.show();
    openTactic(form);
    const PitchItems before = form.pitch()->items();

    const ShownMessage shown = messageShownBy([&] { openTactic(form); });
    QVERIFY(shown.text.contains(missing));
    QVERIFY(shown.text.contains(QStringLiteral("No such file or directory")));
    // The message box belongs to the form.
    QCOMPARE(shown.parent, &form);
    QCOMPARE(form.state().fileLoaded, 0);
    // The failing path is still recorded, though nothing is loaded.
    QCOMPARE(form.state().tacticPath, missing);
    QCOMPARE(form.pitch()->items().shPlr, before.shPlr);
    clickArea(form, 1);
    // With no file loaded, clicks move no marker.
    QCOMPARE(form.pitch()->items().shPlr, before.shPlr);
}

void Form1Test::closeRequestClosesTheFile()
{
    FakePrompt fake({ fullFile });
    Form1 form(fake.prompt());
    form.show();
    openTactic(form);
    QCOMPARE(openCount(fullFile), 1);
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    // Closing the window closes the tactic file's descriptor.
    QCOMPARE(openCount(fullFile), 0);

    // Closing works too when no file was ever opened.
    Form1 unused;
    unused.show();
    QVERIFY(unused.close());
}

void Form1Test::frameLiesOverMarkers()
{
    // Code 0x7D puts player 1's marker at (252, 104)..(268, 120); the top edge of area 28's
    // frame runs along y 120 through the marker's bottom.
    const QString file = writeFixture(*dir, "crossed.tac", tacticsBytes(359, [](int player, int) {
        // Every other player gets the same code, so player 1's marker is the only one placed away
        // from the rest.
        return player == 1 ? 0x7D : 0xEF;
    }));
    FakePrompt fake({ file });
    Form1 form(fake.prompt());
    show(form);
    openTactic(form);
    QCOMPARE(form.pitch()->items().shPlr[0], QPoint(252, 104));
    // No frame has been drawn yet, so the marker's bottom edge shows there.
    QVERIFY(shot(form).pixelColor(260, 120) != blue);
    hover(form, { 250, 150 });
    QCOMPARE(form.pitch()->items().Shape2, QPoint(209, 120));
    const QImage image = shot(form);
    // Once drawn, the frame covers the marker where they overlap.
    QCOMPARE(image.pixelColor(260, 120), blue);
    // The marker's centre, above the frame line, is still red.
    QVERIFY(isRed(image, { 260, 112 }));
}

void Form1Test::markerIsExactlySeventeenPixels()
{
    Form1 form;
    form.pitch()->movePlayer(3, { 100, 200 });
    const QImage image = shot(form);
    // The outline is drawn in the palette's WindowText colour, not in a fixed colour.
    const QColor outline = form.palette().color(QPalette::WindowText);
    // The outline touches each side of the 17 by 17 box at its middle, and nothing beyond.
    for (const QPoint &edge :
         { QPoint(100, 208), QPoint(116, 208), QPoint(108, 200), QPoint(108, 216) }) {
        QCOMPARE(image.pixelColor(edge), outline);
    }
    QVERIFY(isRed(image, { 108, 208 }));
    // Beyond the box, and in its corners outside the circle, the pitch shows.
    const QImage &picture = pitchPicture();
    for (const QPoint &off : { QPoint(99, 208), QPoint(117, 208), QPoint(108, 199),
                               QPoint(108, 217), QPoint(100, 200), QPoint(116, 216) }) {
        QCOMPARE(image.pixelColor(off), picture.pixelColor(off));
    }
    // Pixel for pixel: o the outline, r the red fill, . the pitch.
    const char *const circle[] = {
        "......ooooo......", "....oorrrrroo....", "...orrrrrrrrro...", "..orrrrrrrrrrro..",
        ".orrrrrrrrrrrrro.", ".orrrrrrrrrrrrro.", "orrrrrrrrrrrrrrro", "orrrrrrrrrrrrrrro",
        "orrrrrrrrrrrrrrro", "orrrrrrrrrrrrrrro", "orrrrrrrrrrrrrrro", ".orrrrrrrrrrrrro.",
        ".orrrrrrrrrrrrro.", "..orrrrrrrrrrro..", "...orrrrrrrrro...", "....oorrrrroo....",
        "......ooooo......",
    };
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
            const QPoint at(100 + x, 200 + y);
            const char want = circle[y][x];
            // Each pixel in the 17 by 17 box must be exactly the outline colour, the red fill, or
            // the pitch beneath, as the pattern says.
            const QColor expected = want == 'o' ? outline
                : want == 'r'                   ? red
                                                : picture.pixelColor(at);
            QVERIFY2(image.pixelColor(at) == expected,
                     qPrintable(u"marker pixel (%1, %2)"_s.arg(x).arg(y)));
        }
    }
}

void Form1Test::markerOutlineFollowsThePalette()
{
    Form1 form;
    form.pitch()->movePlayer(3, { 100, 200 });
    QVERIFY(shot(form).pixelColor(100, 208) != green);
    QPalette palette = form.palette();
    palette.setColor(QPalette::WindowText, green);
    form.setPalette(palette);
    // Changing the form's palette reaches the pitch's outline on the next paint.
    QCOMPARE(shot(form).pixelColor(100, 208), green);
    QVERIFY(isRed(shot(form), { 108, 208 }));
}

void Form1Test::moveRepaintsOnlyOldAndNewPlaces()
{
    FakePrompt fake({ fullFile });
    Form1 form(fake.prompt());
    show(form);
    openTactic(form);
    hover(form, { 260, 344 });
    const PitchItems before = form.pitch()->items();
    // Flushes paints still pending from opening and hovering, so the recorder below sees only what
    // the click and the move cause.
    QCoreApplication::processEvents();

    PaintRecorder spy(form.pitch());
    clickArea(form, 1);
    hover(form, { 450, 600 });
    QCoreApplication::processEvents();
    QVERIFY(!spy.painted.isEmpty());

    const PitchItems after = form.pitch()->items();
    // The only places that may be repainted are the old and new frames and the old and new
    // rectangles of each of the ten markers.
    QRegion allowed = QRegion(frameRect(before.Shape2)) + frameRect(after.Shape2);
    for (int i = 0; i < 10; ++i) {
        allowed += markerRect(before.shPlr[i]);
        allowed += markerRect(after.shPlr[i]);
    }
    // Nothing painted lies outside the allowed region.
    QCOMPARE(spy.painted - allowed, QRegion());
    QVERIFY(spy.painted.contains(markerRect(after.shPlr[0])));
    // Both the moved marker and the new frame were actually repainted.
    QVERIFY(spy.painted.contains(frameRect(after.Shape2)));

    // The same area again: the file is read again, but nothing moves, so nothing is painted.
    spy.painted = QRegion();
    clickArea(form, 1);
    hover(form, { 460, 610 });
    QCoreApplication::processEvents();
    // Clicking the same area again still reads all ten positions.
    QCOMPARE(form.state().playerNo, 11);
    QCOMPARE(spy.painted, QRegion());
}

void Form1Test::keyboardMirrorsThePointer_data()
{
    // The pointer's path: an area moved over, or, negative, an area clicked.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("pointer");
    QTest::addColumn<bool>("loaded");

    // The first arrow only frames the centre area 18; it moves nothing.
    QTest::newRow("first arrow frames the centre")
        << QList<int> { Qt::Key_Right } << QList<int> { 18 } << true;
    // Right lowers the area number by one: 18 to 17.
    QTest::newRow("right twice, Enter")
        << QList<int> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Return } << QList<int> { 18, 17, -17 }
        << true;
    // Down lowers it by five and Up raises it by five.
    QTest::newRow("down, up twice, Space")
        << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space }
        << QList<int> { 18, 13, 18, 23, -23 } << true;
    // Left raises it by one, up to area 20, where the next Left stays put.
    QTest::newRow("stops at the edge")
        << QList<int> { Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Enter }
        << QList<int> { 18, 19, 20, -20 } << true;
    QTest::newRow("onto areas 12 and 11")
        << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return }
        << QList<int> { 18, 13, 12, 11, -11 } << true;
    QTest::newRow("to the corner of area 1")
        << QList<int> { Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Down,
                        Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space }
        << QList<int> { 18, 13, 8, 3, 2, 1, -1 } << true;
    // Enter with no arrow clicks the area currently shown.
    QTest::newRow("Enter before any arrow: the area shown")
        << QList<int> { Qt::Key_Return } << QList<int> { -18 } << true;
    QTest::newRow("no file: the area only recorded")
        << QList<int> { Qt::Key_Up, Qt::Key_Up, Qt::Key_Return } << QList<int> { 18, 23, -23 }
        << false;
}

void Form1Test::keyboardMirrorsThePointer()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, pointer);
    QFETCH(bool, loaded);

    // One window at a time, each with the pointer to itself.
    struct Outcome
    {
        ViewerState state;
        PitchItems items;
        QImage image;
    };
    // Builds a fresh window for each run, so the pointer run and the key run start from the same
    // state.
    const auto run = [&](bool byKeys) {
        FakePrompt prompt({ fullFile });
        Form1 form(prompt.prompt());
        show(form);
        if (loaded) {
            openTactic(form);
        }
        if (byKeys) {
            for (const int key : keys) {
                QTest::keyClick(form.pitch(), Qt::Key(key));
            }
            // The keyboard's own outline aside, which shows only with the focus.
            form.pitch()->clearFocus();
        } else {
            for (const int area : pointer) {
                if (area > 0) {
                    // Hovering over the centre of an area's rectangle puts the frame on that area.
                    hover(form, form.pitch()->Label1(area).center());
                } else {
                    clickArea(form, -area);
                }
            }
        }
        return Outcome { form.state(), form.pitch()->items(), shot(form) };
    };
    // The pointer run gives the expected result; the key run must reproduce it exactly.
    const Outcome expected = run(false);
    const Outcome actual = run(true);

    QCOMPARE(actual.state.recordPos, expected.state.recordPos);
    QCOMPARE(actual.state.playerNo, expected.state.playerNo);
    QCOMPARE(actual.state.cellCode, expected.state.cellCode);
    QCOMPARE(actual.state.selectedArea, expected.state.selectedArea);
    QCOMPARE(actual.state.fileLoaded, expected.state.fileLoaded);
    QCOMPARE(actual.state.tacticPath, expected.state.tacticPath);
    QCOMPARE(actual.items.Shape2, expected.items.Shape2);
    QCOMPARE(actual.items.shPlr, expected.items.shPlr);
    QCOMPARE(actual.image, expected.image);
    // The pointer's path did reach the window.
    QCOMPARE(expected.items.Shape2 == PitchItems::outOfSight,
             std::none_of(pointer.cbegin(), pointer.cend(), [](int area) { return area > 0; }));
}

// Once a key is used, the area the keys act on is outlined inside the frame while the pitch has
// the focus; a press of the pointer puts the picture back as the pointer leaves it.
void Form1Test::keyboardOutlineShowsWhereTheKeysAre()
{
    FakePrompt prompt({ fullFile });
    Form1 form(prompt.prompt());
    show(form);
    openTactic(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(form.pitch()->hasFocus());
    // From elsewhere: the pointer may already stand there.
    hover(form, form.pitch()->Label1(1).center());
    hover(form, form.pitch()->Label1(23).center());
    QTRY_COMPARE(form.pitch()->framedArea(), 23);
    const QImage byPointer = shot(form);

    QTest::keyClick(form.pitch(), Qt::Key_1);
    const QImage byKeys = shot(form);
    const QRect area = form.pitch()->Label1(23);
    // The outline lies within a band between 3 and 8 pixels inside the area's rectangle.
    const QRegion band
        = QRegion(area.adjusted(3, 3, -3, -3)) - QRegion(area.adjusted(8, 8, -8, -8));
    int changed = 0;
    for (int y = 0; y < byKeys.height(); ++y) {
        for (int x = 0; x < byKeys.width(); ++x) {
            if (byKeys.pixel(x, y) != byPointer.pixel(x, y)) {
                QVERIFY2(band.contains(QPoint(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++changed;
            }
        }
    }
    // Enough pixels change for the outline to be visible, not just a stray pixel or two.
    QVERIFY(changed > 100);
    form.pitch()->clearFocus();
    // Without focus the outline disappears; with focus it comes back.
    QCOMPARE(shot(form), byPointer);
    form.pitch()->setFocus();
    QCOMPARE(shot(form), byKeys);
    QTest::mousePress(form.pitch(), Qt::LeftButton, {}, area.center());
    // Released outside the area, so nothing is clicked; the press alone turns the outline off.
    QTest::mouseRelease(form.pitch(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(shot(form), byPointer);
    // Focus that comes back by itself shows nothing; focus reached by Tab is the keyboard's.
    form.pitch()->clearFocus();
    // Focus given for any other reason does not bring the outline back.
    form.pitch()->setFocus(Qt::OtherFocusReason);
    QCOMPARE(shot(form), byPointer);
    form.pitch()->clearFocus();
    // Tab focus counts as keyboard use and shows the outline again.
    form.pitch()->setFocus(Qt::TabFocusReason);
    QCOMPARE(shot(form), byKeys);
}

void Form1Test::keyboardReachesThePitch()
{
    Form1 form;
    show(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The pitch takes focus by itself once the window is active.
    QTRY_VERIFY(form.pitch()->hasFocus());
    // Focus is not drawn: the pitch looks as before.
    const QImage focused = shot(form);
    form.pitch()->clearFocus();
    QCOMPARE(shot(form), focused);
}

void Form1Test::keysReachThePitchAfterTheMenu()
{
    Form1 form;
    show(form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(form.pitch()->hasFocus());

    // Keys go to the platform window, so they reach the widgets through the application's normal
    // delivery.
    QTest::keyClick(form.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QMenu *fileMenu = form.menuBar()->actions()[0]->menu();
    QTRY_VERIFY(fileMenu->isVisible());
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    // Closing the menu with Escape gives focus back to the pitch.
    QTRY_VERIFY(form.pitch()->hasFocus());
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    // The first arrow after that frames the centre area, so the pitch got the key.
    QCOMPARE(form.pitch()->framedArea(), 18);
}

void Form1Test::pointerIsIgnoredWhileTheDialogIsUp_data()
{
    // What reaches the window before the dialog is shown is delivered by the dialog's own event
    // loop: through the window system, or as events already queued for the pitch.
    QTest::addColumn<PointerEvents>("beforeDialog");
    QTest::addColumn<PointerEvents>("whileUp");

    // A move sent through the platform window, in window coordinates.
    const auto throughWindow = [](Form1 &form, QPoint p) {
        QTest::mouseMove(form.windowHandle(), form.pitch()->mapTo(&form, p));
    };
    // A queued call that sends the move only when an event loop next runs, which is the dialog's
    // loop once that has started.
    const auto queued = [throughWindow](Form1 &form, QPoint p) {
        QMetaObject::invokeMethod(
            &form, [&form, p, throughWindow] { throughWindow(form, p); }, Qt::QueuedConnection);
    };
    // Posts a mouse event straight to the pitch; only a press carries the button as held.
    const auto post = [](QWidget *pitch, QEvent::Type type, QPoint p, Qt::MouseButton button) {
        QCoreApplication::postEvent(
            pitch,
            new QMouseEvent(type, p, pitch->mapToGlobal(p), button,
                            type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                            Qt::NoModifier));
    };
    const auto postedMove
        = [post](Form1 &form, QPoint p) { post(form.pitch(), QEvent::MouseMove, p, Qt::NoButton); };
    const auto postedClick = [post](Form1 &form, QPoint p) {
        post(form.pitch(), QEvent::MouseButtonPress, p, Qt::LeftButton);
        post(form.pitch(), QEvent::MouseButtonRelease, p, Qt::LeftButton);
    };
    // Does nothing, for the phase that a row leaves alone.
    const PointerEvents none = [](Form1 &, QPoint) {};
    QTest::newRow("window system, before") << PointerEvents(queued) << none;
    QTest::newRow("window system, while up") << none << PointerEvents(throughWindow);
    QTest::newRow("a move queued for the pitch") << PointerEvents(postedMove) << none;
    QTest::newRow("a click queued for the pitch") << PointerEvents(postedClick) << none;
}

void Form1Test::pointerIsIgnoredWhileTheDialogIsUp()
{
    QFETCH(PointerEvents, beforeDialog);
    QFETCH(PointerEvents, whileUp);

    // The second prompt returns an empty path, which cancels it.
    FakePrompt fake({ fullFile, QString() });
    Form1 form(fake.prompt());
    show(form);
    openTactic(form);
    // Centre of area 5, away from the area 18 that opening selects.
    const QPoint inArea5 = form.pitch()->Label1(5).center();
    const QImage before = shot(form);
    QImage shownWhileUp;
    const ExpectedDialogs expected;
    fake.whileUp = [&] {
        // A real modal dialog, run while the prompt is up, so pointer events are delivered by its
        // event loop.
        QDialog dialog(&form);
        beforeDialog(form, inArea5);
        // A zero-delay timer fires inside dialog.exec(), so these events arrive while the dialog
        // is up.
        QTimer::singleShot(0, &dialog, [&] {
            whileUp(form, inArea5);
            // Delivers anything sent or queued before the pitch is grabbed.
            QCoreApplication::processEvents();
            shownWhileUp = shot(form);
            dialog.reject();
        });
        dialog.exec();
    };
    openTactic(form);
    // No frame, and area 18 still selected: none of the pointer events reached the pitch.
    QCOMPARE(form.pitch()->framedArea(), 0);
    QCOMPARE(int(form.state().selectedArea), 18);
    // The pitch looked unchanged while the dialog was up.
    QCOMPARE(shownWhileUp, before);
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
