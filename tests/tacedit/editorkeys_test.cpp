// Key formations marked per file, and Fill In from them with its preview.

#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tacedit/playerpanel.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include "names/filenames.h"
#include "tests/support/tacticsfixture.h"
#include "words/placewords.h"

#include <QAccessible>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <set>

namespace {

// The corners and the centre, areas counted from the top left down to 1 at the bottom right.
const QList<int> cornersAndCentre { 35, 31, 18, 5, 1 };
// Badge pixels are counted by exact match with this colour, so any blending or antialiasing of the
// gold is not counted.
const QColor keyGold(240, 200, 40);

// Gives the bytes the document would save, even while they are still unsaved, so tests can compare
// edits before and after.
QByteArray documentBytes(EditorWindow &window)
{
    const std::vector<std::uint8_t> bytes = window.document()->tactic().bytesToSave();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

/// Selects `area` with the arrow keys, as a user does.
void select(EditorWindow &window, int area)
{
    // Areas are laid out five to a row, with k = 35 − area giving column k % 5 and row k / 5. Area
    // numbers fall to the right and downward. Going from 18 (column 2, row 3) to 12 (column 3, row
    // 4) takes one Right and one Down.
    const int k = 35 - area;
    const int from = 35 - window.selectedArea();
    const int dx = k % 5 - from % 5;
    const int dy = k / 5 - from / 5;
    for (int step = 0; step < std::abs(dx); ++step) {
        QTest::keyClick(window.pitch(), dx > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    for (int step = 0; step < std::abs(dy); ++step) {
        QTest::keyClick(window.pitch(), dy > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
    // Confirms that the key clicks really reached the pitch.
    QCOMPARE(window.selectedArea(), area);
}

void markKeys(EditorWindow &window, const QList<int> &areas)
{
    for (const int area : areas) {
        select(window, area);
        // Ctrl+K toggles the selected area's mark. The test data marks 18, then 12, then 18 again,
        // which leaves only 12 marked.
        QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier);
    }
}

/// What a screen reader reads of the pitch's description: the last result told.
QString toldToReader(EditorWindow &window)
{
    // The description holds the last result, so it is compared with resultText() to check that a
    // screen reader hears the same thing.
    return QAccessible::queryAccessibleInterface(window.pitch())->text(QAccessible::Description);
}

QImage pitchImage(EditorWindow &window)
{
    // Processing events first lets pending repaints happen before the grab. The RGB32 conversion
    // makes pixel comparisons and image equality independent of the grab's format.
    QCoreApplication::processEvents();
    return window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// The pixels of the key badge's gold within an area's zone.
int goldPixels(const QImage &image, int area)
{
    int count = 0;
    const QRect zone = areaRect(area);
    // The bounds are inclusive: top() to bottom() covers all 90 rows of the rectangle.
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            count += QColor(image.pixel(x, y)) == keyGold;
        }
    }
    return count;
}

/// The areas that show the key badge.
QList<int> badgedAreas(EditorWindow &window)
{
    const QImage image = pitchImage(window);
    QList<int> areas;
    for (int area = 1; area <= 35; ++area) {
        // At least 20 gold pixels count as a badge. The stricter check in
        // keysAreMarkedShownAndKept also requires exactly 0 on unmarked areas.
        if (goldPixels(image, area) >= 20) {
            areas.append(area);
        }
    }
    return areas;
}

/// The areas marked when `path` is opened in a new window.
QList<int> keysOpening(const QString &path)
{
    // A fresh window reads the marks only from settings, so this checks what was stored rather
    // than what another window still holds. The window is destroyed on return.
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    if (!showActive(window) || !window.openFile(path)) {
        // {-1} can never be a real list of areas, so a failed show or open makes the comparison
        // fail visibly.
        return { -1 };
    }
    return badgedAreas(window);
}

/// The area whose byte lies at `offset`, or 0 for a byte of no player.
int areaOfOffset(int offset)
{
    // Searches all 350 player/area bytes. Header and tail bytes give 0, so a stray change there
    // shows up as area 0.
    for (int area = 1; area <= 35; ++area) {
        for (int player = 1; player <= 10; ++player) {
            if (byteOffset(player, area) == offset) {
                return area;
            }
        }
    }
    return 0;
}

} // namespace

// Each test starts with cleared settings and a fresh team.tac holding the patterned fixture. The
// settings folder lives for the whole run.
class EditorKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keysAreMarkedShownAndKept_data();
    void keysAreMarkedShownAndKept();
    void fillInIsOneUndoStep_data();
    void fillInIsOneUndoStep();
    void previewIsDrawnFaintlyUntilCancelled_data();
    void previewIsDrawnFaintlyUntilCancelled();
    void previewEndsWithAnyOtherStep_data();
    void previewEndsWithAnyOtherStep();
    void previewEndsThePathBeingPicked();
    void sharedCellsAreReported_data();
    void sharedCellsAreReported();
    void fillInWithoutKeysSaysSo();
    void severalAreasAreMarkedTogether();
    void twoWindowsKeepEachOthersMarks();
    void marksFollowTheTactic_data();
    void marksFollowTheTactic();
    void marksThatCannotBeKeptAreTold();
    void markingFollowsThePreview();
    void marksOfFilesGoneAreForgotten_data();
    void marksOfFilesGoneAreForgotten();
    void marksKeptWithoutFormationsAreTaken();

private:
    // A scratch folder for the settings, kept for the whole run.
    QTemporaryDir settingsDir;
    // Replaced in init(), so each test writes into an empty folder.
    std::unique_ptr<QTemporaryDir> dir;
    // The path of team.tac in the current dir.
    QString team;
    // The bytes that were written to team.tac, kept to check that marking never touches the file.
    QByteArray original;
};

void EditorKeysTest::initTestCase()
{
    // The editor's settings go to a scratch folder, never to the user's.
    QVERIFY(settingsDir.isValid());
    QVERIFY2(keepSettingsIn(settingsDir.path()), qPrintable(QSettings().fileName()));
}

void EditorKeysTest::init()
{
    // Marks are kept in settings, so clearing them here keeps one test's marks from leaking into
    // the next.
    QSettings().clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    original = editorFixture();
    team = writeFixture(*dir, QStringLiteral("team.tac"), original);
}

void EditorKeysTest::keysAreMarkedShownAndKept_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QList<int>>("toggled");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("said");
    // The last area toggled is 1, so the message names area 1 and counts all five marks.
    QTest::newRow("a file's corners and centre")
        << false << cornersAndCentre << cornersAndCentre
        << QStringLiteral("Ball area 1 is a key formation (5 key formations).");
    QTest::newRow("one marked") << false << QList<int> { 12 } << QList<int> { 12 }
                                << QStringLiteral(
                                       "Ball area 12 is a key formation (1 key formation).");
    // 18 is marked and then unmarked. The message reports the last toggle, and the count is left
    // at 1.
    QTest::newRow("marked and unmarked")
        << false << QList<int> { 18, 12, 18 } << QList<int> { 12 }
        << QStringLiteral("Ball area 18 is no longer a key formation (1 key formation).");
    // Marks made in an untitled window are expected to carry over to the file once it is saved
    // under a name.
    QTest::newRow("untitled, then saved as")
        << true << QList<int> { 35, 18 } << QList<int> { 18, 35 }
        << QStringLiteral("Ball area 18 is a key formation (2 key formations).");
}

void EditorKeysTest::keysAreMarkedShownAndKept()
{
    QFETCH(bool, untitled);
    QFETCH(QList<int>, toggled);
    QFETCH(QList<int>, keys);
    QFETCH(QString, said);
    const QString path = untitled ? dir->filePath(QStringLiteral("saved.tac")) : team;
    {
        FakePrompts fake;
        EditorWindow window(fake.prompts());
        QVERIFY(showActive(window));
        if (!untitled) {
            QVERIFY(window.openFile(team));
        }
        markKeys(window, toggled);
        QCOMPARE(window.resultText(), said);
        QCOMPARE(toldToReader(window), said);
        // A setting, not a change to the tactic: nothing to undo, nothing to save.
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.document()->undoStack()->count(), 0);
        // The last area toggled is still selected, so the action's check mark shows that area's
        // state.
        QCOMPARE(action(window, QStringLiteral("keyFormation"))->isChecked(),
                 keys.contains(toggled.last()));
        if (untitled) {
            fake.saveAnswers.append(path);
            action(window, QStringLiteral("saveAs"))->trigger();
            QCOMPARE(window.document()->path(), path);
        }
    }
    // Nothing of them went into the file.
    QCOMPARE(fileBytes(team), original);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(path));
    // One grab is taken for all 35 areas. Marked areas must show a badge, and unmarked ones must
    // show no gold at all.
    const QImage image = pitchImage(window);
    for (int area = 1; area <= 35; ++area) {
        const bool key = keys.contains(area);
        QVERIFY2(key ? goldPixels(image, area) >= 20 : goldPixels(image, area) == 0,
                 qPrintable(QString::number(area)));
    }
    for (const int area : keys) {
        // The description only starts with the heading when the selection really moved.
        // Reselecting the area already shown does not announce it again.
        const bool moved = window.selectedArea() != area;
        select(window, area);
        // Area 18 is announced as the centre, and the others by number alone.
        const QString heading = area == 18
            ? QStringLiteral("Ball area 18, the centre (key formation)")
            : QStringLiteral("Ball area %1 (key formation)").arg(area);
        QCOMPARE(window.panel()->areaText(), heading);
        // A reader is told it too: in the pitch's name, and before the formation stepped to.
        const QAccessibleInterface *pitch = QAccessible::queryAccessibleInterface(window.pitch());
        QCOMPARE(pitch->text(QAccessible::Name), QStringLiteral("Pitch, showing ") + heading);
        QVERIFY2(!moved || pitch->text(QAccessible::Description).startsWith(heading + u':'),
                 qPrintable(pitch->text(QAccessible::Description)));
        QVERIFY(action(window, QStringLiteral("keyFormation"))->isChecked());
        // The badge leaves every marker whole: the team's red shows at each one.
        const QImage shown = pitchImage(window);
        // The badge must not cover any marker. Every player's probe point must stay pure red.
        for (const tactics::CellCode code : window.document()->tactic().codes(area)) {
            QCOMPARE(shown.pixelColor(markerProbe(code)), QColor(255, 0, 0));
        }
    }
    // Area 17 is unmarked in every row of the test data.
    select(window, 17);
    QCOMPARE(window.panel()->areaText(), QStringLiteral("Ball area 17"));
    QVERIFY(!action(window, QStringLiteral("keyFormation"))->isChecked());
    // Another file has keys of its own.
    const QString other = writeFixture(*dir, QStringLiteral("other.tac"), original);
    QVERIFY(window.openFile(other));
    QCOMPARE(goldPixels(pitchImage(window), keys.first()), 0);
}

void EditorKeysTest::fillInIsOneUndoStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("shownArea");
    // A target list of every area. Minus the five keys, 30 areas get filled.
    QTest::addColumn<QList<int>>("targets");
    // The key that applies the preview, or none for the same command again.
    QTest::addColumn<int>("applyKey");
    QList<int> all;
    for (int area = 1; area <= 35; ++area) {
        all.append(area);
    }
    QTest::newRow("whole pitch") << QStringLiteral("fillInWholePitch") << 18 << all
                                 << int(Qt::Key_Return);
    QTest::newRow("whole pitch, asked again")
        << QStringLiteral("fillInWholePitch") << 18 << all << 0;
    // The row through 17 is areas 16 to 20. Since 18 is a key, 4 areas get filled.
    QTest::newRow("row, the keypad's Enter")
        << QStringLiteral("fillInRow") << 17 << QList<int> { 16, 17, 18, 19, 20 }
        << int(Qt::Key_Enter);
    // The column through 17 is every fifth area from 2 to 32. None of them is a key, so 7 areas
    // get filled.
    QTest::newRow("column") << QStringLiteral("fillInColumn") << 17
                            << QList<int> { 2, 7, 12, 17, 22, 27, 32 } << 0;
    QTest::newRow("selected area")
        << QStringLiteral("fillInSelectedAreas") << 17 << QList<int> { 17 } << int(Qt::Key_Return);
}

void EditorKeysTest::fillInIsOneUndoStep()
{
    QFETCH(QString, command);
    QFETCH(int, shownArea);
    QFETCH(QList<int>, targets);
    QFETCH(int, applyKey);
    // Every player without a place outside the key areas, so that every area filled changes.
    QByteArray bytes = original;
    for (int area = 1; area <= 35; ++area) {
        for (int player = 1; player <= 10; ++player) {
            // Only players in areas that are not keys are changed, so the key areas keep their own
            // formations.
            if (!cornersAndCentre.contains(area)) {
                bytes[byteOffset(player, area)] = char(0xFF);
            }
        }
    }
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(writeFixture(*dir, QStringLiteral("keys only.tac"), bytes)));
    const QByteArray before = documentBytes(window);
    markKeys(window, cornersAndCentre);
    select(window, shownArea);
    // The expected areas are the targets minus the keys. Fill In is checked never to write into a
    // key area.
    std::set<int> filled;
    for (const int area : targets) {
        if (!cornersAndCentre.contains(area)) {
            filled.insert(area);
        }
    }
    // One filled area is named as "1 area"; any other count takes the plural.
    const QString name
        = QStringLiteral("Fill In %1 from 5 key formations")
              .arg(filled.size() == 1 ? QStringLiteral("1 area")
                                      : QStringLiteral("%1 areas").arg(filled.size()));

    // The first trigger only previews the Fill In: the document's bytes must stay the same.
    action(window, command)->trigger();
    QVERIFY2(
        window.resultText().startsWith(name + QStringLiteral(": Enter applies, Escape cancels.")),
        qPrintable(window.resultText()));
    QCOMPARE(documentBytes(window), before);
    // With no apply key in the row, triggering the same command a second time applies the preview.
    if (!applyKey) {
        action(window, command)->trigger();
    } else {
        // The keypad's Enter arrives with KeypadModifier, and it must apply the preview just like
        // Return.
        QTest::keyClick(window.pitch(), Qt::Key(applyKey),
                        applyKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QVERIFY2(window.resultText().startsWith(QStringLiteral("Done: %1.").arg(name)),
             qPrintable(window.resultText()));
    QCOMPARE(toldToReader(window), window.resultText());
    QCOMPARE(window.document()->undoStack()->count(), 1);
    QCOMPARE(window.document()->undoStack()->undoText(), name);
    QVERIFY(window.isWindowModified());
    // Only the filled areas' bytes changed, every one of them somewhere; key areas never.
    std::set<int> changed;
    for (const int offset : differingOffsets(before, documentBytes(window))) {
        changed.insert(areaOfOffset(offset));
    }
    QCOMPARE(changed, filled);

    // A single undo must restore every byte, and the window must report no unsaved changes.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(documentBytes(window), before);
    QVERIFY(!window.isWindowModified());
    QVERIFY(fake.told.isEmpty() && fake.asked.isEmpty());
}

void EditorKeysTest::previewIsDrawnFaintlyUntilCancelled_data()
{
    QTest::addColumn<bool>("comparing");
    QTest::newRow("alone") << false;
    QTest::newRow("over a comparison") << true;
}

void EditorKeysTest::previewIsDrawnFaintlyUntilCancelled()
{
    QFETCH(bool, comparing);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    const QByteArray before = documentBytes(window);
    markKeys(window, cornersAndCentre);
    if (comparing) {
        // Area 18 kept for comparison, its formation drawn faintly in area 17.
        select(window, 18);
        action(window, QStringLiteral("compareArea"))->trigger();
    }
    select(window, 17);
    const QImage without = pitchImage(window);

    // Ctrl+Shift+K starts a Fill In preview. It is grabbed before Escape so the faint markers can
    // be checked later.
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage with = pitchImage(window);
    QTest::keyClick(window.pitch(), Qt::Key_Escape);
    QCOMPARE(window.resultText(), QStringLiteral("Fill In cancelled; nothing was changed."));
    QCOMPARE(toldToReader(window), window.resultText());
    QCOMPARE(documentBytes(window), before);
    // The pitch as it was, the comparison back if there was one.
    QCOMPARE(pitchImage(window), without);
    // Return with no preview open must change nothing.
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    QCOMPARE(documentBytes(window), before);

    // Applied, the preview's faint markers are the places the players now take.
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    QCOMPARE(window.document()->undoStack()->count(), 1);
    // Area 17's codes are parsed from the bytes saved before the Fill In, to find the markers that
    // were already drawn.
    const tactics::AreaCodes oldCodes = tactics::Tactic({ before.begin(), before.end() }).codes(17);
    const tactics::AreaCodes newCodes = window.document()->tactic().codes(17);
    std::vector<tactics::CellCode> compared;
    if (comparing) {
        const tactics::AreaCodes kept = window.document()->tactic().codes(18);
        compared.assign(kept.begin(), kept.end());
    }
    int checked = 0;
    for (const tactics::CellCode code : newCodes) {
        // Codes of 240 and above are skipped, as is any new marker within 20 Manhattan pixels of
        // an old one. Either kind of probe could land on a fully drawn old marker instead of on
        // the faint preview.
        bool covered = code >= 240;
        for (const tactics::CellCode other : oldCodes) {
            covered = covered || (markerOrigin(other) - markerOrigin(code)).manhattanLength() < 20;
        }
        if (covered) {
            continue;
        }
        ++checked;
        const QColor faint(with.pixel(markerProbe(code)));
        const QColor ground(without.pixel(markerProbe(code)));
        const bool comparedThere
            = std::find(compared.begin(), compared.end(), code) != compared.end();
        // Redder than the pitch beneath (or than the compared marker there), not the full red.
        QVERIFY2((comparedThere || faint.red() > ground.red() + 40) && faint != QColor(255, 0, 0),
                 qPrintable(faint.name() + u' ' + ground.name()));
    }
    // Checking at least three markers keeps the test from passing with nothing checked.
    QVERIFY(checked >= 3);
    if (comparing) {
        // Compared markers where no previewed one stands are not drawn with the preview.
        int hidden = 0;
        // A compared marker that stands clear of both the old and the new markers must look
        // different once the preview is shown. Its pixel must change when the comparison is
        // hidden.
        for (const tactics::CellCode code : compared) {
            bool covered = code >= 240;
            for (const tactics::CellCode other : oldCodes) {
                covered
                    = covered || (markerOrigin(other) - markerOrigin(code)).manhattanLength() < 20;
            }
            for (const tactics::CellCode other : newCodes) {
                covered
                    = covered || (markerOrigin(other) - markerOrigin(code)).manhattanLength() < 20;
            }
            if (!covered) {
                ++hidden;
                QVERIFY(with.pixel(markerProbe(code)) != without.pixel(markerProbe(code)));
            }
        }
        QVERIFY(hidden >= 1);
    }
}

void EditorKeysTest::previewEndsWithAnyOtherStep_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("steps");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 0;
    // Player 4 selected and moved a cell: one step of its own.
    QTest::newRow("a move") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("New") << int(Qt::Key_N) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Play") << int(Qt::Key_F5) << 0 << 0;
    QTest::newRow("picking a path") << int(Qt::Key_F5) << int(Qt::ShiftModifier) << 0;
}

void EditorKeysTest::previewEndsWithAnyOtherStep()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, steps);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    markKeys(window, cornersAndCentre);
    select(window, 17);
    // The digit key selects player 4, which is the player the "a move" row moves.
    QTest::keyClick(window.pitch(), Qt::Key_4);
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(action(window, QStringLiteral("applyFillIn"))->isEnabled());

    QTest::keyClick(window.pitch(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Any of these keys must close the preview, which disables Apply Fill In.
    QVERIFY(!action(window, QStringLiteral("applyFillIn"))->isEnabled());
    // F5 may have started playing, so playing is stopped before Return checks that nothing is
    // applied.
    window.playCommands()->animation()->stop();
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    // Return then applies nothing. Only the row's own step, if it has one, is on the undo stack.
    QCOMPARE(window.document()->undoStack()->count(), steps);
}

// A preview and a path being picked both take Escape: the preview ends the picking, and
// Escape then cancels the preview, as the status bar says.
void EditorKeysTest::previewEndsThePathBeingPicked()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    markKeys(window, cornersAndCentre);
    // Shift+F5 starts picking a path, which enables Cancel Path.
    QTest::keyClick(window.pitch(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(action(window, QStringLiteral("cancelPath"))->isEnabled());
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    // Starting the preview ends the picking: Pick Path is unchecked and Cancel Path is disabled.
    QVERIFY(!action(window, QStringLiteral("pickPath"))->isChecked());
    QVERIFY(!action(window, QStringLiteral("cancelPath"))->isEnabled());
    QVERIFY2(window.resultText().endsWith(QStringLiteral(": Enter applies, Escape cancels.")),
             qPrintable(window.resultText()));
    QTest::keyClick(window.pitch(), Qt::Key_Escape);
    QCOMPARE(window.resultText(), QStringLiteral("Fill In cancelled; nothing was changed."));
    QVERIFY(!window.playCommands()->animation()->isRunning());
}

void EditorKeysTest::sharedCellsAreReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("firstArea");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("one area") << QStringLiteral("fillInSelectedAreas") << 17
                              << QStringLiteral("Done: Fill In 1 area from 1 key formation. 1 "
                                                "player moved off a teammate's cell: ")
                              << QStringLiteral(".");
    // Area 18 is the only key, so 34 areas get filled and each one moves player 2. The message
    // names some of the moves and closes with ", and 30 more.".
    QTest::newRow("whole pitch") << QStringLiteral("fillInWholePitch") << 1
                                 << QStringLiteral("Done: Fill In 34 areas from 1 key formation. "
                                                   "34 players moved off a teammate's cell: ")
                                 << QStringLiteral(", and 30 more.");
}

void EditorKeysTest::sharedCellsAreReported()
{
    QFETCH(QString, command);
    QFETCH(int, firstArea);
    QFETCH(QString, start);
    QFETCH(QString, end);
    // Player 2 on player 1's cell in the key area: each filled area puts them on one cell.
    QByteArray bytes = original;
    // Player 2 copies player 1's byte in key area 18, so the key formation puts both players on
    // one cell.
    bytes[byteOffset(2, 18)] = bytes[byteOffset(1, 18)];
    const QString shared = writeFixture(*dir, QStringLiteral("shared.tac"), bytes);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(shared));
    markKeys(window, { 18 });
    select(window, 17);
    action(window, command)->trigger();
    // Selected areas fills area 17 alone, so one player moves. Whole pitch moves one player in
    // each of the 34 areas. The preview announces these counts before anything is applied.
    const int moved = firstArea == 17 ? 1 : 34;
    QVERIFY2(window.resultText().endsWith(
                 moved == 1 ? QStringLiteral(" 1 player would land on a teammate's cell and go to "
                                             "the nearest free one.")
                            : QStringLiteral(" 34 players would land on a teammate's cell and go "
                                             "to the nearest free one.")),
             qPrintable(window.resultText()));
    action(window, QStringLiteral("applyFillIn"))->trigger();
    // Player 1 took the key place; player 2 a cell of his own, the one the status bar names.
    const tactics::Tactic &tactic = window.document()->tactic();
    const tactics::AreaCodes codes = tactic.codes(firstArea);
    // Codes are indexed by player: codes[0] is player 1, who keeps the key's cell.
    QCOMPARE(codes[0], tactics::CellCode(bytes[byteOffset(1, 18)]));
    // All ten players end up on different cells, so player 2 was moved somewhere.
    QCOMPARE(std::set<tactics::CellCode>(codes.begin(), codes.end()).size(), std::size_t(10));
    const QString said = window.resultText();
    // The first area reported is 17 for one area and 1 for the whole pitch. The status bar names
    // player 2's new cell with columnAndRow.
    const QString first = QStringLiteral("player 2 in ball area %1 to %2")
                              .arg(firstArea)
                              .arg(columnAndRow(codes[1]));
    QVERIFY2(said.startsWith(start + first) && said.endsWith(end), qPrintable(said));
}

void EditorKeysTest::fillInWithoutKeysSaysSo()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    action(window, QStringLiteral("fillInWholePitch"))->trigger();
    QCOMPARE(window.resultText(),
             QStringLiteral("No ball area is a key formation: mark some with Key Formation "
                            "(Ctrl+K) first. Nothing was changed."));
    // With no keys there is no preview, so Apply stays disabled and Return records nothing.
    QVERIFY(!action(window, QStringLiteral("applyFillIn"))->isEnabled());
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    QCOMPARE(window.document()->undoStack()->count(), 0);
}

void EditorKeysTest::severalAreasAreMarkedTogether()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    markKeys(window, { 17 });
    select(window, 18);
    // Ctrl with an arrow adds the next area: 17, marked, and 16 join 18.
    QTest::keyClick(window.pitch(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(window.pitch(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(window.selectedAreas(), (std::vector<tactics::AreaNumber> { 16, 17, 18 }));
    const QString marked
        = QStringLiteral("Ball areas 16, 17, 18 are key formations (3 key formations).");
    // 17 is already marked, so the mix is marked as a whole, giving three key formations rather
    // than four.
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(window.resultText(), marked);
    QCOMPARE(toldToReader(window), marked);
    // The panel heads the last area added, 16.
    QCOMPARE(window.panel()->areaText(), QStringLiteral("Ball area 16 (key formation)"));
    QCOMPARE(keysOpening(team), (QList<int> { 16, 17, 18 }));
    // All marked, the same command unmarks them all.
    QVERIFY(showActive(window));
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(window.resultText(),
             QStringLiteral("Ball areas 16, 17, 18 are no longer key formations (0 key "
                            "formations)."));
    QCOMPARE(window.panel()->areaText(), QStringLiteral("Ball area 16"));
    QCOMPARE(keysOpening(team), QList<int>());
}

void EditorKeysTest::twoWindowsKeepEachOthersMarks()
{
    FakePrompts fake;
    EditorWindow first(fake.prompts());
    // Both windows share one FakePrompts, but each keeps its own marks in memory.
    EditorWindow second(fake.prompts());
    QVERIFY(first.openFile(team));
    QVERIFY(second.openFile(team));
    QVERIFY(showActive(first));
    markKeys(first, { 17 });
    QVERIFY(showActive(second));
    markKeys(second, { 19 });
    // The second window counts the first one's mark too.
    QCOMPARE(second.resultText(),
             QStringLiteral("Ball area 19 is a key formation (2 key formations)."));
    QVERIFY(showActive(first));
    markKeys(first, { 31 });
    QCOMPARE(keysOpening(team), (QList<int> { 17, 19, 31 }));
    // Unmarking in one window takes out that mark alone.
    QVERIFY(showActive(second));
    // The second window unmarks 17, which only the first window marked. This shows that it sees
    // the first window's mark.
    markKeys(second, { 17 });
    QCOMPARE(keysOpening(team), (QList<int> { 19, 31 }));
}

void EditorKeysTest::marksFollowTheTactic_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("kept");
    // What happens to the file between marking it and opening a file again.
    QTest::newRow("another tactic saved at its path") << "replaced"
                                                      << "team.tac" << false;
    QTest::newRow("renamed") << "renamed"
                             << "moved.tac" << true;
    QTest::newRow("moved to another folder") << "moved"
                                             << "folder/team.tac" << true;
    QTest::newRow("copied: the copy") << "copied"
                                      << "copy.tac" << false;
    QTest::newRow("copied: the file itself") << "copied"
                                             << "team.tac" << true;
    QTest::newRow("a key area changed and saved") << "edited"
                                                  << "team.tac" << true;
    QTest::newRow("a key area changed, not saved") << "unsaved"
                                                   << "team.tac" << true;
}

void EditorKeysTest::marksFollowTheTactic()
{
    QFETCH(QString, step);
    QFETCH(QString, opened);
    QFETCH(bool, kept);
    // Area 12 is a key that the edited rows change, and 31 is a corner left alone.
    const QList<int> keys { 12, 31 };
    {
        FakePrompts fake;
        EditorWindow window(fake.prompts());
        QVERIFY(showActive(window));
        QVERIFY(window.openFile(team));
        markKeys(window, keys);
        // Player 4 is moved one cell up inside key area 12. This is an undoable change, unlike
        // marking.
        if (step == u"edited" || step == u"unsaved") {
            // Player 4 one cell up in key area 12.
            select(window, 12);
            QTest::keyClick(window.pitch(), Qt::Key_4);
            QTest::keyClick(window.pitch(), Qt::Key_Up, Qt::ShiftModifier);
            QVERIFY(window.isWindowModified());
        }
        if (step == u"edited") {
            // Saving writes the changed key area into team.tac, so the file's bytes no longer
            // equal the original.
            action(window, QStringLiteral("save"))->trigger();
            QVERIFY(!window.isWindowModified());
            QVERIFY(fileBytes(team) != original);
        }
    }
    QDir folder(dir->path());
    if (step == u"replaced") {
        // Another team in the same file: each player a row further on.
        QVERIFY(QFile::remove(team));
        // The file is removed first and a new one written at the same path. Each area takes the
        // fixture's codes of the next area, wrapping from 35 to 1.
        writeFixture(*dir, QStringLiteral("team.tac"), tacticsBytes(400, [](int player, int area) {
            return fixtureCode(player, area % 35 + 1);
        }));
    } else if (step == u"renamed") {
        QVERIFY(folder.rename(QStringLiteral("team.tac"), QStringLiteral("moved.tac")));
    } else if (step == u"moved") {
        QVERIFY(folder.mkdir(QStringLiteral("folder")));
        QVERIFY(folder.rename(QStringLiteral("team.tac"), QStringLiteral("folder/team.tac")));
    } else if (step == u"copied") {
        QVERIFY(QFile::copy(team, dir->filePath(QStringLiteral("copy.tac"))));
    }
    const QString path = dir->filePath(opened);
    // The first open finds the marks, or not, for the file as it is now.
    QCOMPARE(keysOpening(path), kept ? keys : QList<int>());
    // Found again, they are the file's under its new path from now on.
    QCOMPARE(keysOpening(path), kept ? keys : QList<int>());
}

void EditorKeysTest::marksThatCannotBeKeptAreTold()
{
    // Settings in a folder that cannot be made, as under a file: nothing can be written there.
    const QString blocked = writeFixture(*dir, QStringLiteral("settings"), "a file");
    // The user settings path now points at an ordinary file, so no settings folder can be created
    // there.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocked);
    // The settings file name appears inside the message the editor gives.
    const QString settingsFile = QSettings().fileName();
    {
        FakePrompts fake;
        EditorWindow window(fake.prompts());
        QVERIFY(showActive(window));
        QVERIFY(window.openFile(team));
        markKeys(window, { 12 });
        const QString said
            = QStringLiteral("Ball area 12 is a key formation (1 key formation). This is not "
                             "kept for the next time: the editor's settings cannot be written "
                             "(%1).")
                  .arg(settingsFile);
        QCOMPARE(window.resultText(), said);
        QCOMPARE(toldToReader(window), said);
        // It holds in this window all the same.
        QCOMPARE(badgedAreas(window), QList<int> { 12 });
    }
    // Settings go back to the scratch folder, which holds no mark for team.tac because none could
    // be written.
    QVERIFY(keepSettingsIn(settingsDir.path()));
    QCOMPARE(keysOpening(team), QList<int>());
    // Where they can be written, nothing more is said.
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    markKeys(window, { 12 });
    QCOMPARE(window.resultText(),
             QStringLiteral("Ball area 12 is a key formation (1 key formation)."));
}

void EditorKeysTest::markingFollowsThePreview()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    markKeys(window, cornersAndCentre);
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    // The keys end on area 1, and Ctrl+Shift+K previews 30 areas, which is the whole pitch minus
    // the five keys.
    QCOMPARE(window.resultText(),
             QStringLiteral("Fill In 30 areas from 5 key formations: Enter applies, Escape "
                            "cancels."));
    // A key more while previewing: the preview goes on, Fill In from the keys as they are now.
    const QByteArray before = documentBytes(window);
    select(window, 12);
    // Marking area 12 during the preview updates it to 29 areas from 6 keys, and the preview stays
    // open.
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier);
    const QString previewed
        = QStringLiteral("Fill In 29 areas from 6 key formations: Enter applies, Escape cancels.");
    QCOMPARE(window.resultText(), previewed);
    QCOMPARE(toldToReader(window), previewed);
    QVERIFY(action(window, QStringLiteral("applyFillIn"))->isEnabled());
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    QCOMPARE(window.resultText(), QStringLiteral("Done: Fill In 29 areas from 6 key formations."));
    QCOMPARE(window.document()->undoStack()->count(), 1);
    // The new key area kept its formation.
    for (const int offset : differingOffsets(before, documentBytes(window))) {
        QVERIFY2(areaOfOffset(offset) != 12, qPrintable(QString::number(offset)));
    }
}

void EditorKeysTest::marksOfFilesGoneAreForgotten_data()
{
    QTest::addColumn<int>("daysUnused");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<bool>("forgotten");
    // The rows fall on either side of a limit between 89 and 91 days unused. A file that still
    // exists keeps its marks however long they go unused.
    QTest::newRow("gone, unused for long") << 91 << true << true;
    QTest::newRow("gone lately") << 89 << true << false;
    QTest::newRow("there, unused for long") << 400 << false << false;
}

void EditorKeysTest::marksOfFilesGoneAreForgotten()
{
    QFETCH(int, daysUnused);
    QFETCH(bool, gone);
    QFETCH(bool, forgotten);
    const QString kept = writeFixture(*dir, QStringLiteral("kept.tac"), original);
    {
        FakePrompts fake;
        EditorWindow window(fake.prompts());
        QVERIFY(showActive(window));
        QVERIFY(window.openFile(kept));
        markKeys(window, { 12 });
    }
    // Reads the groups fresh on each call, so each check sees the settings as they are at that
    // moment.
    const auto entries = [] {
        QSettings settings;
        settings.beginGroup(QStringLiteral("keyMarks"));
        return settings.childGroups();
    };
    // One marked file gives exactly one group under keyMarks.
    QCOMPARE(entries().size(), 1);
    const QString entry = entries().first();
    {
        // The day the marks were last used, as the settings keep it.
        QSettings settings;
        // The entry's last-used day is moved back by daysUnused, written in ISO form.
        settings.setValue(QStringLiteral("keyMarks/%1/used").arg(entry),
                          QDate::currentDate().addDays(-daysUnused).toString(Qt::ISODate));
    }
    if (gone) {
        QVERIFY(QFile::remove(kept));
    }
    // Opening another file, with contents of its own, looks the entries over.
    QByteArray other = original;
    // Flipping the low bit of player 1's byte in area 12 gives other.tac different contents, so
    // team's marks do not show on it.
    other[byteOffset(1, 12)] = char(original[byteOffset(1, 12)] ^ 1);
    QCOMPARE(keysOpening(writeFixture(*dir, QStringLiteral("other.tac"), other)), QList<int>());
    // The file gone and unused for long has its entry removed. Every other case keeps it.
    QCOMPARE(entries(), forgotten ? QStringList() : QStringList { entry });
}

void EditorKeysTest::marksKeptWithoutFormationsAreTaken()
{
    // Marks kept before they held their formations: under the hex of the file's real path.
    const QString entry
        = QString::fromLatin1(argumentBytes(QFileInfo(team).canonicalFilePath()).toHex());
    // The marks are stored in the key's older form: area numbers in one string separated by
    // spaces.
    QSettings().setValue(QStringLiteral("keyFormations/") + entry, QStringLiteral("12 31"));
    // The old entry is still read, and both marks show.
    QCOMPARE(keysOpening(team), (QList<int> { 12, 31 }));
    // Taken into the new form, with the formations the file has now.
    QVERIFY(!QSettings().contains(QStringLiteral("keyFormations/") + entry));
    QByteArray other = original;
    // Area 12's byte is changed, the file is deleted and the changed bytes are written in its
    // place, without the editor. Only mark 31, whose formation is unchanged, stays.
    other[byteOffset(1, 12)] = char(original[byteOffset(1, 12)] ^ 1);
    QVERIFY(QFile::remove(team));
    writeFixture(*dir, QStringLiteral("team.tac"), other);
    QCOMPARE(keysOpening(team), QList<int> { 31 });
}

// QTEST_MAIN creates the application object that windows and settings need, then runs every slot
// in order, calling init() before each test.
QTEST_MAIN(EditorKeysTest)
#include "editorkeys_test.moc"
