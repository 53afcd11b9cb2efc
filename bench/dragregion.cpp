// What one step of a drag repaints in the editor: opens a tactics file, picks up a player's
// marker and drags it onto a cell, then records the paint events of the pitch while the pointer
// moves on to the next cell.
//
// Usage: dragregion
// Prints: painted_px=N moved_px=N client_px=N, where moved_px is the marker's old and new
// places (its ring included) and the old and new highlighted cells, the least such a step can
// repaint.

#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tests/tacedit/editorfixtures.h"

#include "tactics/pitchgeometry.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/tacticsfixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

QRect cellOf(int code)
{
    const tactics::Rect cell = tactics::CellRect(239 - code);
    return { cell.left, cell.top, cell.width, cell.height };
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Recent files go here, not into the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));

    FakePrompts fake;
    fake.openAnswers.append(writeFixture(dir, QStringLiteral("bench.TAC"), tacticsBytes(359)));
    EditorWindow window(fake.prompts());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "dragregion: the window was not exposed\n");
        return 1;
    }
    action(window, QStringLiteral("open"))->trigger();
    EditPitch *pitch = window.pitch();

    // Player 3 stands on 0x22 in the centre area; picked up and held over 0x77.
    constexpr int from = 0x77;
    constexpr int to = 0x67;
    QTest::mousePress(pitch, Qt::LeftButton, {}, markerMiddle(0x22));
    QTest::mouseMove(pitch, markerMiddle(0x22) + QPoint(20, 0));
    QTest::mouseMove(pitch, markerMiddle(from));
    QTest::qWait(100);

    QRegion painted;
    {
        const PaintRecorder recorder(pitch);
        QTest::mouseMove(pitch, markerMiddle(to));
        QTest::qWait(100);
        painted = recorder.painted;
    }
    QTest::mouseRelease(pitch, Qt::LeftButton, {}, markerMiddle(to));

    const QRegion client(0, 0, tactics::pitchWidth, tactics::pitchHeight);
    const QRegion moved = (QRegion(EditPitch::markerArea(markerOrigin(from)))
                           + EditPitch::markerArea(markerOrigin(to)) + cellOf(from) + cellOf(to))
        & client;
    std::printf("painted_px=%lld moved_px=%lld client_px=%lld\n", paintedPixels(painted & client),
                paintedPixels(moved), paintedPixels(client));
    return 0;
}
