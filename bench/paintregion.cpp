// What one area click repaints: opens a tactics file, shows the centre area, then records the
// paint events of the pitch around a click on another area.
//
// Usage: paintregion [AREA]  (area 1 unless given)
// Prints: painted_px=N moved_px=N client_px=N, where moved_px is what the markers leave and
// now cover, the least a click that moves them can repaint.

#include "pitch/pitchitems.h"
#include "tests/support/fakeprompt.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include "tactics/pitchgeometry.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

QRegion markers(const PitchItems &items)
{
    QRegion region;
    for (const QPoint &origin : items.shPlr) {
        region += markerRect(origin);
    }
    return region;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int area = argc > 1 ? QByteArray(argv[1]).toInt() : 1;

    QTemporaryDir dir;
    FakePrompt prompt({ writeFixture(dir, QStringLiteral("bench.TAC"), tacticsBytes(359)) });
    Form1 form(prompt.prompt());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "paintregion: the window was not exposed\n");
        return 1;
    }
    openTactic(form);
    QTest::qWait(100);

    const PitchItems before = form.pitch()->items();
    QRegion painted;
    {
        const PaintRecorder recorder(form.pitch());
        emit form.pitch()->zoneClicked(area);
        QTest::qWait(100);
        painted = recorder.painted;
    }

    const QRegion client(0, 0, tactics::pitchWidth, tactics::pitchHeight);
    const QRegion moved = (markers(before) + markers(form.pitch()->items())) & client;
    std::printf("painted_px=%lld moved_px=%lld client_px=%lld\n", paintedPixels(painted & client),
                paintedPixels(moved), paintedPixels(client));
    return 0;
}
