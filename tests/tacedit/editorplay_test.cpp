#include "dialogs/tacticsfilter.h"
#include "names/filenames.h"
#include "tacedit/comparecommands.h"
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/picturecommands.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tacedit/playerpanel.h"
#include "tacedit/tacticdocument.h"
#include "tactics/pitchgeometry.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/windowpixels.h"
#include "tests/tacedit/editorfixtures.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

namespace {

QList<int> fixtureCodes(const QByteArray &bytes, int area)
{
    QList<int> codes;
    for (int player = 1; player <= 10; ++player) {
        codes.append(std::uint8_t(bytes[byteOffset(player, area)]));
    }
    return codes;
}

QList<int> documentCodes(EditorWindow &window, int area)
{
    QList<int> codes;
    for (int player = 1; player <= 10; ++player) {
        codes.append(window.document()->tactic().code(player, area));
    }
    return codes;
}

/// The areas whose formation in the document is no longer the one in `bytes`.
QList<int> changedAreas(EditorWindow &window, const QByteArray &bytes)
{
    QList<int> changed;
    for (int area = 1; area <= 35; ++area) {
        if (documentCodes(window, area) != fixtureCodes(bytes, area)) {
            changed.append(area);
        }
    }
    return changed;
}

QString hexCodes(const QList<int> &codes)
{
    QStringList words;
    for (const int code : codes) {
        words.append(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
    }
    return words.join(u' ');
}

/// The players whose markers are not drawn on their places in `codes`, for a message; empty
/// when every placed marker is where it belongs.
QString misplaced(EditorWindow &window, const QList<int> &codes)
{
    const QImage shown = window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList wrong;
    for (int player = 1; player <= 10; ++player) {
        const int code = codes[player - 1];
        const QPoint origin = markerOrigin(std::uint8_t(code));
        if (code < 240
            && (window.pitch()->markerOrigin(player) != origin
                || QColor(shown.pixel(origin + QPoint(3, 8))) != QColor(255, 0, 0))) {
            wrong.append(QString::number(player));
        }
    }
    return wrong.isEmpty() ? QString()
                           : QStringLiteral("players %1 not on their places in %2")
                                 .arg(wrong.join(QStringLiteral(", ")), hexCodes(codes));
}

/// What a screen reader is told of the ten players.
QStringList spokenPlayers(EditPitch *pitch)
{
    QStringList names;
    QAccessibleInterface *described = QAccessible::queryAccessibleInterface(pitch);
    for (int index = 0; described && index < described->childCount(); ++index) {
        if (described->child(index)->role() == QAccessible::Graphic) {
            names.append(described->child(index)->text(QAccessible::Name));
        }
    }
    return names;
}

/// Clicks `area` clear of the markers, near one corner or another.
void clickArea(EditorWindow &window, int area)
{
    const QRect rect = areaRect(area);
    for (const QPoint point : { rect.topLeft() + QPoint(2, 2), rect.bottomRight() - QPoint(2, 2),
                                rect.topRight() + QPoint(-2, 2) }) {
        if (window.selectedArea() != area) {
            QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::NoModifier, point);
        }
    }
}

} // namespace

/// Play: a frame of the animation shows each marker on its way between its two places, and the
/// window acts on the area the ball is in. Compare: the other formation's markers drawn
/// faintly, and gone when comparing stops.
class EditorPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void frameShowsMarkersBetweenTheirPlaces();
    void markersStartAndStopGently_data();
    void markersStartAndStopGently();
    void stepShowsEveryAreaOfThePath_data();
    void stepShowsEveryAreaOfThePath();
    void speedChangeKeepsThePlace_data();
    void speedChangeKeepsThePlace();
    void endedPlayLeavesNoMarkerBehind_data();
    void endedPlayLeavesNoMarkerBehind();
    void pausedPlayShowsOneArea_data();
    void pausedPlayShowsOneArea();
    void pausedPlayEditsTheShownArea_data();
    void pausedPlayEditsTheShownArea();
    void comparedFormationIsFaint_data();
    void comparedFormationIsFaint();
    void comparedNumbersFollowThePlayers();
    void comparedFileIsNamedAsItIs_data();
    void comparedFileIsNamedAsItIs();
    void panelFollowsTheBall_data();
    void panelFollowsTheBall();
    void pickedPathIsDrawnAndCancelled();
    void teammatesOnOneCellStandApartDuringPlay();

private:
    /// Opens the fixture in `window` with area 18 selected, and plays its column: the areas
    /// 3, 8, 13, 18, 23, 28 and 33.
    PlayAnimation *playColumn(EditorWindow &window);
    /// Pauses the play with the ball in area 13 and the team on its way there from area 8.
    void pauseOnTheWay(EditorWindow &window);

    std::unique_ptr<QTemporaryDir> dir;
    QByteArray bytes;
    QString team;
};

void EditorPlayTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    bytes = editorFixture();
    team = writeFixture(*dir, QStringLiteral("team.tac"), bytes);
}

PlayAnimation *EditorPlayTest::playColumn(EditorWindow &window)
{
    if (!window.openFile(team) || !showActive(window) || window.selectedArea() != 18) {
        return nullptr;
    }
    action(window, QStringLiteral("playColumn"))->trigger();
    PlayAnimation *play = window.playCommands()->animation();
    return play->isRunning() ? play : nullptr;
}

void EditorPlayTest::pauseOnTheWay(EditorWindow &window)
{
    action(window, QStringLiteral("pause"))->trigger();
    PlayAnimation *play = window.playCommands()->animation();
    play->showAt(1.5 * play->secondsPerArea());
}

void EditorPlayTest::markersStartAndStopGently_data()
{
    QTest::addColumn<double>("time"); // of the time from one area to the next
    QTest::addColumn<double>("least"); // of the way there
    QTest::addColumn<double>("most");
    QTest::newRow("setting off") << 0.1 << 0.0 << 0.06;
    QTest::newRow("half way") << 0.5 << 0.47 << 0.53;
    QTest::newRow("arriving") << 0.9 << 0.94 << 1.0;
}

void EditorPlayTest::markersStartAndStopGently()
{
    QFETCH(double, time);
    QFETCH(double, least);
    QFETCH(double, most);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    PlayAnimation *play = playColumn(window);
    QVERIFY(play);
    action(window, QStringLiteral("pause"))->trigger();
    play->showAt(time * play->secondsPerArea());

    // From area 3 to area 8 every player goes five rows up the pitch.
    for (int player = 1; player <= 10; ++player) {
        const QPoint from = markerOrigin(fixtureCode(player, 3));
        const QPoint to = markerOrigin(fixtureCode(player, 8));
        const QPoint way = to - from;
        QVERIFY(QPoint::dotProduct(way, way) >= 100 * 100);
        const double covered
            = double(QPoint::dotProduct(window.pitch()->markerOrigin(player) - from, way))
            / QPoint::dotProduct(way, way);
        QVERIFY2(covered >= least && covered <= most,
                 qPrintable(
                     QStringLiteral("player %1 has gone %2 of the way").arg(player).arg(covered)));
    }
}

void EditorPlayTest::stepShowsEveryAreaOfThePath_data()
{
    QTest::addColumn<QList<int>>("clicked"); // none: Play the Column
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("the column") << QList<int>() << QList<int>({ 3, 8, 13, 18, 23, 28, 33 });
    QTest::newRow("a picked path") << QList<int>({ 19, 14, 9 }) << QList<int>({ 18, 19, 14, 9 });
}

void EditorPlayTest::stepShowsEveryAreaOfThePath()
{
    QFETCH(QList<int>, clicked);
    QFETCH(QList<int>, path);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));
    QCOMPARE(window.selectedArea(), 18);
    if (clicked.isEmpty()) {
        action(window, QStringLiteral("playColumn"))->trigger();
    } else {
        action(window, QStringLiteral("pickPath"))->trigger();
        for (const int area : clicked) {
            clickArea(window, area);
            QCOMPARE(window.selectedArea(), area);
        }
        action(window, QStringLiteral("pickPath"))->trigger();
    }
    PlayAnimation *play = window.playCommands()->animation();
    QVERIFY(play->isRunning());

    // The play starts in the first area and each step goes on to the next, the team standing
    // in its formation there.
    for (int index = 0; index < path.size(); ++index) {
        if (index) {
            action(window, QStringLiteral("step"))->trigger();
        }
        QCOMPARE(window.pitch()->shownArea(), path[index]);
        QCOMPARE(window.selectedArea(), path[index]);
        const QString wrong = misplaced(window, fixtureCodes(bytes, path[index]));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QVERIFY(!play->isRunning());
}

void EditorPlayTest::speedChangeKeepsThePlace_data()
{
    QTest::addColumn<QString>("speed");
    QTest::newRow("faster") << QStringLiteral("fast");
    QTest::newRow("slower") << QStringLiteral("slow");
}

void EditorPlayTest::speedChangeKeepsThePlace()
{
    QFETCH(QString, speed);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    PlayAnimation *play = playColumn(window);
    QVERIFY(play);
    action(window, QStringLiteral("step"))->trigger();
    QCOMPARE(window.pitch()->shownArea(), 8);

    // At another pace the play goes on from where it was: the next step is area 13.
    action(window, speed)->trigger();
    action(window, QStringLiteral("step"))->trigger();
    QCOMPARE(window.pitch()->shownArea(), 13);
    const QString wrong = misplaced(window, fixtureCodes(bytes, 13));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void EditorPlayTest::endedPlayLeavesNoMarkerBehind_data()
{
    QTest::addColumn<int>("key"); // 0: Stop
    QTest::addColumn<int>("area"); // selected when the play has ended
    QTest::newRow("Stop") << 0 << 13;
    QTest::newRow("an area chosen") << int(Qt::Key_Down) << 8;
}

void EditorPlayTest::endedPlayLeavesNoMarkerBehind()
{
    QFETCH(int, key);
    QFETCH(int, area);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    PlayAnimation *play = playColumn(window);
    QVERIFY(play);
    pauseOnTheWay(window);
    if (key) {
        QTest::keyClick(window.pitch(), Qt::Key(key));
    } else {
        action(window, QStringLiteral("stop"))->trigger();
    }
    QVERIFY(!play->isRunning());
    QCOMPARE(window.selectedArea(), area);
    QCOMPARE(window.pitch()->shownArea(), area);

    // The team stands in the formation of the area selected, and of each one selected after.
    for (const int next : { area, area + 5 }) {
        if (next != area) {
            QTest::keyClick(window.pitch(), Qt::Key_Up);
            QCOMPARE(window.selectedArea(), next);
        }
        const QString wrong = misplaced(window, fixtureCodes(bytes, next));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

void EditorPlayTest::pausedPlayShowsOneArea_data()
{
    QTest::addColumn<bool>("stepped");
    QTest::newRow("paused on the way") << false;
    QTest::newRow("stepped") << true;
}

void EditorPlayTest::pausedPlayShowsOneArea()
{
    QFETCH(bool, stepped);
    FakePrompts fake;
    const QString picture = dir->filePath(QStringLiteral("shown.png"));
    fake.saveAnswers << picture;
    EditorWindow window(fake.prompts());
    PlayAnimation *play = playColumn(window);
    QVERIFY(play);
    if (stepped) {
        action(window, QStringLiteral("step"))->trigger();
        action(window, QStringLiteral("step"))->trigger();
    } else {
        pauseOnTheWay(window);
    }
    QCOMPARE(window.pitch()->shownArea(), 13);
    QCOMPARE(window.selectedArea(), 13);

    // The panel, the screen reader, the clipboard and the picture all tell of area 13.
    const QList<int> shown = fixtureCodes(bytes, 13);
    QStringList listed;
    for (int row = 0; row < 10; ++row) {
        listed.append(panelTable(window)->item(row, 1)->text());
    }
    QCOMPARE(listed.join(u' '), hexCodes(shown));
    FakePrompts plainFake;
    EditorWindow plain(plainFake.prompts());
    QVERIFY(plain.openFile(team));
    QTest::keyClick(plain.pitch(), Qt::Key_Down);
    QCOMPARE(plain.selectedArea(), 13);
    const QStringList spoken = spokenPlayers(window.pitch());
    QCOMPARE(spoken.size(), 10);
    QCOMPARE(spoken, spokenPlayers(plain.pitch()));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), hexCodes(shown));
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));
    QCOMPARE(QImage(picture).convertToFormat(QImage::Format_RGB32),
             PictureCommands::shownPitchPicture(*plain.document(), 13, false));
    QVERIFY(play->isRunning());
}

void EditorPlayTest::pausedPlayEditsTheShownArea_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("Shift+arrow key") << QStringLiteral("key");
    QTest::newRow("drag") << QStringLiteral("drag");
    QTest::newRow("paste") << QStringLiteral("paste");
}

void EditorPlayTest::pausedPlayEditsTheShownArea()
{
    QFETCH(QString, edit);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    PlayAnimation *play = playColumn(window);
    QVERIFY(play);
    pauseOnTheWay(window);
    QCOMPARE(window.pitch()->shownArea(), 13);

    // Player 5, drawn on his way from area 8's place to area 13's.
    EditPitch *pitch = window.pitch();
    if (edit == QStringLiteral("key")) {
        QTest::keyClick(pitch, Qt::Key_5);
        QTest::keyClick(pitch, Qt::Key_Left, Qt::ShiftModifier);
    } else if (edit == QStringLiteral("drag")) {
        drag(pitch, pitch->markerOrigin(5) + QPoint(8, 8), markerMiddle(fixtureCode(5, 33)));
    } else {
        QGuiApplication::clipboard()->setText(QStringLiteral("10 11 12 13 14 15 16 17 18 1F"));
        QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY(fake.told.isEmpty());
    QCOMPARE(changedAreas(window, bytes), QList<int>({ 13 }));
    QVERIFY(!play->isRunning());
    QCOMPARE(window.selectedArea(), 13);
    const QString wrong = misplaced(window, documentCodes(window, 13));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void EditorPlayTest::frameShowsMarkersBetweenTheirPlaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = editorFixture();
    const QString team = writeFixture(dir, QStringLiteral("team.tac"), bytes);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));

    // The middle column is played from the bottom goal: area 3, then area 8.
    action(window, QStringLiteral("playColumn"))->trigger();
    PlayAnimation *play = window.playCommands()->animation();
    QVERIFY(play->isRunning());
    play->setPaused(true);
    play->showAt(play->secondsPerArea() / 2);
    const QImage shown = window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    int moving = 0;
    for (int player = 1; player <= 10; ++player) {
        const auto from = std::uint8_t(bytes[byteOffset(player, 3)]);
        const auto to = std::uint8_t(bytes[byteOffset(player, 8)]);
        if (from >= 240 || to >= 240 || from == to) {
            continue;
        }
        ++moving;
        const QPoint a = markerOrigin(from), b = markerOrigin(to);
        const QPoint origin = window.pitch()->markerOrigin(player);
        const QPoint half = (a + b) / 2;
        QVERIFY2((origin - half).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("player %1 at %2,%3, not half way from %4,%5 to %6,%7")
                                .arg(player)
                                .arg(origin.x())
                                .arg(origin.y())
                                .arg(a.x())
                                .arg(a.y())
                                .arg(b.x())
                                .arg(b.y())));
        // The marker's red is drawn there, left of the number on it.
        QCOMPARE(QColor(shown.pixel(origin + QPoint(3, 8))), QColor(255, 0, 0));
    }
    QVERIFY(moving >= 3);
    QCOMPARE(window.pitch()->shownArea(), 8); // the ball goes first

    action(window, QStringLiteral("stop"))->trigger();
    QVERIFY(!play->isRunning());
}

void EditorPlayTest::comparedFormationIsFaint_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("another area") << QStringList { QStringLiteral("compareArea") };
    QTest::newRow("another tactic") << QStringList { QStringLiteral("compareTactic") };
    QTest::newRow("this area after another tactic")
        << QStringList { QStringLiteral("compareTactic"), QStringLiteral("compareArea") };
}

void EditorPlayTest::comparedFormationIsFaint()
{
    QFETCH(QStringList, commands);
    const bool otherTactic = commands.last() == QStringLiteral("compareTactic");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = editorFixture();
    // The other tactic: every player two rows further down than in ours.
    QByteArray others = bytes;
    for (int player = 1; player <= 10; ++player) {
        others[byteOffset(player, 18)]
            = char((std::uint8_t(bytes[byteOffset(player, 18)]) + 2) % 240);
    }
    const QString team = writeFixture(dir, QStringLiteral("team.tac"), bytes);
    const QString other = writeFixture(dir, QStringLiteral("other side.tac"), others);
    FakePrompts fake;
    fake.openAnswers << other;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));
    QCOMPARE(window.selectedArea(), 18);
    // Another area: 18 kept while 13 is shown; another tactic: its area 18 beside ours.
    const QByteArray &compared = otherTactic ? others : bytes;
    for (const QString &command : commands) {
        action(window, command)->trigger();
    }
    if (!otherTactic) {
        QTest::keyClick(window.pitch(), Qt::Key_Down);
        QVERIFY(window.selectedArea() != 18);
    }
    const int shownArea = window.selectedArea();
    // The status bar names what is compared; the file is asked for as File, Open asks.
    QCOMPARE(window.resultText(),
             otherTactic ? QStringLiteral("Comparing with 'other side.tac': each area's formation "
                                          "in that file is drawn faintly, with its numbers.")
                         : QStringLiteral("Comparing with Ball Area 18: its formation is drawn "
                                          "faintly, with its numbers, in every other area."));
    QCOMPARE(fake.openCalls.size(), commands.contains(QStringLiteral("compareTactic")) ? 1 : 0);
    for (const FakePrompts::FileCall &call : fake.openCalls) {
        QCOMPARE(call.filterList, editorFilterList());
        QCOMPARE(call.title, QStringLiteral("Compare with Another Tactic"));
        QCOMPARE(call.start, QFileInfo(team).absolutePath());
    }
    QCoreApplication::processEvents();
    const QImage with = window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    action(window, QStringLiteral("stopComparing"))->trigger();
    QCOMPARE(window.resultText(), QStringLiteral("Comparing stopped."));
    const QImage without = window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    int checked = 0;
    for (int player = 1; player <= 10; ++player) {
        const auto code = std::uint8_t(compared[byteOffset(player, 18)]);
        bool covered = code >= 240;
        for (int teammate = 1; teammate <= 10; ++teammate) {
            const auto shown = std::uint8_t(bytes[byteOffset(teammate, shownArea)]);
            covered = covered
                || (shown < 240
                    && (markerOrigin(shown) - markerOrigin(code)).manhattanLength() < 20);
        }
        if (covered) {
            continue;
        }
        ++checked;
        const QPoint probe = markerOrigin(code) + QPoint(3, 8);
        const QColor faint(with.pixel(probe)), ground(without.pixel(probe));
        // Redder than the pitch beneath, but not the team's full red.
        QVERIFY2(faint.red() > ground.red() + 40 && faint != QColor(255, 0, 0),
                 qPrintable(QStringLiteral("player %1: %2 over %3")
                                .arg(player)
                                .arg(faint.name(), ground.name())));
        // Its number: the marker's middle, lighter than its faint fill where the digits are.
        int lighter = 0;
        for (int y = 4; y < 12; ++y) {
            for (int x = 4; x < 12; ++x) {
                lighter += QColor(with.pixel(markerOrigin(code) + QPoint(x, y))).green()
                    > faint.green() + 40;
            }
        }
        QVERIFY2(lighter >= 4, qPrintable(QStringLiteral("player %1 has no number").arg(player)));
    }
    QVERIFY(checked >= 3);
}

void EditorPlayTest::comparedNumbersFollowThePlayers()
{
    // Two compared players trading places trade the marks on their markers: each number is
    // his own, not one drawn the same on every marker.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = editorFixture();
    EditorWindow window(FakePrompts().prompts());
    QVERIFY(window.openFile(writeFixture(dir, QStringLiteral("team.tac"), bytes)));
    QCOMPARE(window.selectedArea(), 18);
    // Players 1 and 2 of the other tactic, on two places well clear of every marker of ours.
    QList<int> clear;
    for (int code = 0; code < 0xF0 && clear.size() < 2; code += 0x12) {
        bool free = (code & 15) < 15;
        for (int teammate = 1; teammate <= 10; ++teammate) {
            const auto shown = std::uint8_t(bytes[byteOffset(teammate, 18)]);
            free = free && (markerOrigin(shown) - markerOrigin(code)).manhattanLength() >= 30;
        }
        if (free
            && (clear.isEmpty()
                || (markerOrigin(clear[0]) - markerOrigin(code)).manhattanLength() >= 30)) {
            clear.append(code);
        }
    }
    QCOMPARE(clear.size(), 2);
    QImage shown[2];
    for (int trade = 0; trade < 2; ++trade) {
        QByteArray others = bytes;
        for (int player = 1; player <= 10; ++player) {
            others[byteOffset(player, 18)] = char(0xFF);
        }
        others[byteOffset(1, 18)] = char(clear[trade]);
        others[byteOffset(2, 18)] = char(clear[1 - trade]);
        QVERIFY(window.compareCommands()->compareWithFile(
            writeFixture(dir, QStringLiteral("other%1.tac").arg(trade), others)));
        QCoreApplication::processEvents();
        shown[trade] = window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    const QRect marker(markerOrigin(clear[0]), QSize(tactics::markerSize, tactics::markerSize));
    QVERIFY(shown[0].copy(marker) != shown[1].copy(marker));
}

void EditorPlayTest::comparedFileIsNamedAsItIs_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("rival.tac") << QStringLiteral("rival.tac");
    QTest::newRow("markup") << QByteArray("<b>rival<br>.tac")
                            << QStringLiteral("'<b>rival<br>.tac'");
    QTest::newRow("two lines") << QByteArray("two\nlines.tac")
                               << QStringLiteral("$'two\\nlines.tac'");
    QTest::newRow("not UTF-8") << QByteArray("rival\xff.tac")
                               << QStringLiteral("$'rival\\377.tac'");
}

void EditorPlayTest::comparedFileIsNamedAsItIs()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // By its bytes: QFile would take the name for text.
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    const QByteArray bytes = editorFixture();
    std::ofstream(path.constData(), std::ios::binary).write(bytes.constData(), bytes.size());
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(window.compareCommands()->compareWithFile(argumentText(path)));
    QCOMPARE(fake.told, QStringList());
    QCOMPARE(window.resultText(),
             QStringLiteral("Comparing with %1: each area's formation in that file is drawn "
                            "faintly, with its numbers.")
                 .arg(shown));
}

void EditorPlayTest::panelFollowsTheBall_data()
{
    QTest::addColumn<double>("time"); // of the time from one area to the next
    QTest::addColumn<int>("ballArea");
    QTest::newRow("at the start") << 0.0 << 3;
    QTest::newRow("on the way to the second area") << 0.4 << 8;
    QTest::newRow("in the second area") << 1.0 << 8;
    QTest::newRow("on the way past the centre") << 3.4 << 23;
    QTest::newRow("on the way to the last area") << 5.5 << 33;
}

// While a play runs the panel shows the area the ball is in: its name and its ten codes.
void EditorPlayTest::panelFollowsTheBall()
{
    QFETCH(double, time);
    QFETCH(int, ballArea);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    PlayAnimation *play = playColumn(window);
    QVERIFY(play);
    action(window, QStringLiteral("pause"))->trigger();
    play->showAt(time * play->secondsPerArea());
    QVERIFY(play->isRunning());

    QCOMPARE(window.panel()->areaText(), QStringLiteral("Ball area %1").arg(ballArea));
    const QList<int> codes = fixtureCodes(bytes, ballArea);
    for (int player = 1; player <= 10; ++player) {
        QCOMPARE(window.panel()->rowTexts(player).at(1), hexCodes({ codes[player - 1] }));
    }
}

// Each area picked for a path is drawn at once: the line between two of them crosses the pitch
// in the path's colour. Escape takes the path away, pixel for pixel, and says so; Play the
// Column drops it too.
void EditorPlayTest::pickedPathIsDrawnAndCancelled()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));
    const QImage before = window.pitch()->grab().toImage();
    QTest::keyClick(window.pitch(), Qt::Key_F5, Qt::ShiftModifier);
    clickArea(window, 23);
    clickArea(window, 28);
    QCOMPARE(window.resultText(),
             QStringLiteral("Path: ball areas 18, 23, 28 \u2014 click more areas, Shift+F5 "
                            "plays, Escape cancels."));

    // On the line from area 18's centre to area 23's, clear of the markers and the pitch's
    // lines, and a pixel far from the path.
    const QPoint onTheLine = (areaRect(18).center() + 3 * areaRect(23).center()) / 4;
    const QPoint aside = areaRect(1).topLeft() + QPoint(3, 3);
    const QImage drawn = window.pitch()->grab().toImage();
    const QColor grass = before.pixelColor(onTheLine);
    const QColor line = drawn.pixelColor(onTheLine);
    QVERIFY2(line.red() > grass.red() + 60 && line.blue() < 60,
             qPrintable(line.name() + QStringLiteral(" over ") + grass.name()));
    QCOMPARE(drawn.pixelColor(aside), before.pixelColor(aside));

    // Gone from the window's own pixels, as the repaint leaves them: nothing of it is left.
    QTest::keyClick(window.pitch(), Qt::Key_Escape);
    QCOMPARE(window.resultText(), QStringLiteral("The path is cancelled."));
    QVERIFY(!window.playCommands()->animation()->isRunning());
    QVERIFY(!action(window, QStringLiteral("pickPath"))->isChecked());
    const QImage left = windowPixels(&window);
    QVERIFY(!left.isNull());
    window.pitch()->update();
    QCOMPARE(left, windowPixels(&window));
    const QPoint probe = window.pitch()->mapTo(&window, onTheLine);
    QCOMPARE(left.pixelColor(probe), grass);
    // Picking again starts a new path from the area shown.
    QTest::keyClick(window.pitch(), Qt::Key_F5, Qt::ShiftModifier);
    QCOMPARE(window.resultText(),
             QStringLiteral("Path: ball areas 28 \u2014 click more areas, Shift+F5 plays, "
                            "Escape cancels."));
    // Play the Column then plays the column instead, and the picking ends.
    QTest::keyClick(window.pitch(), Qt::Key_F5);
    QCOMPARE(window.resultText(), QStringLiteral("Playing Ball Areas 3, 8, 13, 18, 23, 28, 33."));
    QVERIFY(!action(window, QStringLiteral("pickPath"))->isChecked());
    QVERIFY(!action(window, QStringLiteral("cancelPath"))->isEnabled());
}

void EditorPlayTest::teammatesOnOneCellStandApartDuringPlay()
{
    // Players 4 and 9 share a cell in areas 3 and 8, the first two of the column: 9, drawn in
    // front, keeps it, and 4 stands a marker's width to the left, in the window as in the
    // pictures, standing and on the way.
    for (const int area : { 3, 8 }) {
        bytes[byteOffset(4, area)] = bytes[byteOffset(9, area)];
    }
    QVERIFY(writeFixture(*dir, QStringLiteral("team.tac"), bytes) == team);
    const QPoint first = markerOrigin(std::uint8_t(bytes[byteOffset(9, 3)]));
    const QPoint second = markerOrigin(std::uint8_t(bytes[byteOffset(9, 8)]));
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    PlayAnimation *play = playColumn(window);
    QVERIFY(play);
    action(window, QStringLiteral("pause"))->trigger();
    const struct
    {
        double fraction;
        QPoint place;
    } moments[] = { { 0.0, first }, { 0.5, (first + second) / 2 } };
    for (const auto &moment : moments) {
        play->showAt(moment.fraction * play->secondsPerArea());
        QCOMPARE(window.pitch()->markerOrigin(9), moment.place);
        QCOMPARE(window.pitch()->markerOrigin(4), moment.place - QPoint(12, 0));
    }
}

QTEST_MAIN(EditorPlayTest)
#include "editorplay_test.moc"
