#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tests/support/tacticsfixture.h"
#include "tests/tacedit/editorfixtures.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

/// Play: a frame of the animation shows each marker on its way between its two places.
class EditorPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void frameShowsMarkersBetweenTheirPlaces();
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

QTEST_MAIN(EditorPlayTest)
#include "editorplay_test.moc"
