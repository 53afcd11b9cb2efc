// Key formations marked per file, and Fill In from them with its preview.

#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tacedit/playerpanel.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include "tests/support/tacticsfixture.h"
#include "words/placewords.h"

#include <QAccessible>
#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <set>

namespace {

// The corners and the centre, areas counted from the top left down to 1 at the bottom right.
const QList<int> cornersAndCentre { 35, 31, 18, 5, 1 };
const QColor keyGold(240, 200, 40);

QByteArray documentBytes(EditorWindow &window)
{
    const std::vector<std::uint8_t> bytes = window.document()->tactic().bytesToSave();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

/// Selects `area` with the arrow keys, as a user does.
void select(EditorWindow &window, int area)
{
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
    QCOMPARE(window.selectedArea(), area);
}

void markKeys(EditorWindow &window, const QList<int> &areas)
{
    for (const int area : areas) {
        select(window, area);
        QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier);
    }
}

/// What a screen reader reads of the pitch's description: the last result told.
QString toldToReader(EditorWindow &window)
{
    return QAccessible::queryAccessibleInterface(window.pitch())->text(QAccessible::Description);
}

QImage pitchImage(EditorWindow &window)
{
    QCoreApplication::processEvents();
    return window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// The pixels of the key badge's gold within an area's zone.
int goldPixels(const QImage &image, int area)
{
    int count = 0;
    const QRect zone = areaRect(area);
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            count += QColor(image.pixel(x, y)) == keyGold;
        }
    }
    return count;
}

/// The area whose byte lies at `offset`, or 0 for a byte of no player.
int areaOfOffset(int offset)
{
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

private:
    QTemporaryDir settingsDir;
    std::unique_ptr<QTemporaryDir> dir;
    QString team;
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
    QTest::newRow("a file's corners and centre")
        << false << cornersAndCentre << cornersAndCentre
        << QStringLiteral("Ball area 1 is a key formation (5 key formations).");
    QTest::newRow("one marked") << false << QList<int> { 12 } << QList<int> { 12 }
                                << QStringLiteral(
                                       "Ball area 12 is a key formation (1 key formation).");
    QTest::newRow("marked and unmarked")
        << false << QList<int> { 18, 12, 18 } << QList<int> { 12 }
        << QStringLiteral("Ball area 18 is no longer a key formation (1 key formation).");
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
    const QImage image = pitchImage(window);
    for (int area = 1; area <= 35; ++area) {
        const bool key = keys.contains(area);
        QVERIFY2(key ? goldPixels(image, area) >= 20 : goldPixels(image, area) == 0,
                 qPrintable(QString::number(area)));
    }
    for (const int area : keys) {
        const bool moved = window.selectedArea() != area;
        select(window, area);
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
        for (const tactics::CellCode code : window.document()->tactic().codes(area)) {
            QCOMPARE(shown.pixelColor(markerProbe(code)), QColor(255, 0, 0));
        }
    }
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
    QTest::newRow("row, the keypad's Enter")
        << QStringLiteral("fillInRow") << 17 << QList<int> { 16, 17, 18, 19, 20 }
        << int(Qt::Key_Enter);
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
    std::set<int> filled;
    for (const int area : targets) {
        if (!cornersAndCentre.contains(area)) {
            filled.insert(area);
        }
    }
    const QString name
        = QStringLiteral("Fill In %1 from 5 key formations")
              .arg(filled.size() == 1 ? QStringLiteral("1 area")
                                      : QStringLiteral("%1 areas").arg(filled.size()));

    action(window, command)->trigger();
    QVERIFY2(
        window.resultText().startsWith(name + QStringLiteral(": Enter applies, Escape cancels.")),
        qPrintable(window.resultText()));
    QCOMPARE(documentBytes(window), before);
    if (!applyKey) {
        action(window, command)->trigger();
    } else {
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

    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage with = pitchImage(window);
    QTest::keyClick(window.pitch(), Qt::Key_Escape);
    QCOMPARE(window.resultText(), QStringLiteral("Fill In cancelled; nothing was changed."));
    QCOMPARE(toldToReader(window), window.resultText());
    QCOMPARE(documentBytes(window), before);
    // The pitch as it was, the comparison back if there was one.
    QCOMPARE(pitchImage(window), without);
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    QCOMPARE(documentBytes(window), before);

    // Applied, the preview's faint markers are the places the players now take.
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    QCOMPARE(window.document()->undoStack()->count(), 1);
    const tactics::AreaCodes oldCodes = tactics::Tactic({ before.begin(), before.end() }).codes(17);
    const tactics::AreaCodes newCodes = window.document()->tactic().codes(17);
    std::vector<tactics::CellCode> compared;
    if (comparing) {
        const tactics::AreaCodes kept = window.document()->tactic().codes(18);
        compared.assign(kept.begin(), kept.end());
    }
    int checked = 0;
    for (const tactics::CellCode code : newCodes) {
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
    QVERIFY(checked >= 3);
    if (comparing) {
        // Compared markers where no previewed one stands are not drawn with the preview.
        int hidden = 0;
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
    QTest::keyClick(window.pitch(), Qt::Key_4);
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(action(window, QStringLiteral("applyFillIn"))->isEnabled());

    QTest::keyClick(window.pitch(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!action(window, QStringLiteral("applyFillIn"))->isEnabled());
    window.playCommands()->animation()->stop();
    QTest::keyClick(window.pitch(), Qt::Key_Return);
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
    QTest::keyClick(window.pitch(), Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(action(window, QStringLiteral("cancelPath"))->isEnabled());
    QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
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
    bytes[byteOffset(2, 18)] = bytes[byteOffset(1, 18)];
    const QString shared = writeFixture(*dir, QStringLiteral("shared.tac"), bytes);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(shared));
    markKeys(window, { 18 });
    select(window, 17);
    action(window, command)->trigger();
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
    QCOMPARE(codes[0], tactics::CellCode(bytes[byteOffset(1, 18)]));
    QCOMPARE(std::set<tactics::CellCode>(codes.begin(), codes.end()).size(), std::size_t(10));
    const QString said = window.resultText();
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
    QVERIFY(!action(window, QStringLiteral("applyFillIn"))->isEnabled());
    QTest::keyClick(window.pitch(), Qt::Key_Return);
    QCOMPARE(window.document()->undoStack()->count(), 0);
}

QTEST_MAIN(EditorKeysTest)
#include "editorkeys_test.moc"
