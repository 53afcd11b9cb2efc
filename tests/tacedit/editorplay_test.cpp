#include "tacedit/comparecommands.h"
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tests/support/tacticsfixture.h"
#include "tests/tacedit/editorfixtures.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

/// Play: a frame of the animation shows each marker on its way between its two places. Compare:
/// the other formation's markers drawn faintly, and gone when comparing stops.
class EditorPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void frameShowsMarkersBetweenTheirPlaces();
    void comparedFormationIsFaint_data();
    void comparedFormationIsFaint();
};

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
    QTest::addColumn<bool>("otherTactic");
    QTest::newRow("another area") << false;
    QTest::newRow("another tactic") << true;
}

void EditorPlayTest::comparedFormationIsFaint()
{
    QFETCH(bool, otherTactic);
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
    const QString other = writeFixture(dir, QStringLiteral("other.tac"), others);
    FakePrompts fake;
    fake.openAnswers << other;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));
    QCOMPARE(window.selectedArea(), 18);
    // Another area: 18 kept while 13 is shown; another tactic: its area 18 beside ours.
    const QByteArray &compared = otherTactic ? others : bytes;
    if (otherTactic) {
        action(window, QStringLiteral("compareTactic"))->trigger();
    } else {
        action(window, QStringLiteral("compareArea"))->trigger();
        QTest::keyClick(window.pitch(), Qt::Key_Down);
        QVERIFY(window.selectedArea() != 18);
    }
    const int shownArea = window.selectedArea();
    QCoreApplication::processEvents();
    const QImage with = window.pitch()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    action(window, QStringLiteral("stopComparing"))->trigger();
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
    }
    QVERIFY(checked >= 3);
}

QTEST_MAIN(EditorPlayTest)
#include "editorplay_test.moc"
