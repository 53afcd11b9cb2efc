// How the editor's Play keeps up: plays the middle column from goal to goal at one second an
// area and counts, in every sixtieth of a second, whether the pitch got a new frame; then does
// the same for an empty animation (a timer at the same pace that draws nothing), the floor.
//
// A sixtieth in which the play had nothing new to show needs no frame: the markers, eased,
// move less than a pixel as they set off from an area and arrive in the next. The play is
// replayed paused, a sixtieth at a time, to find those; a sixtieth is up to date when it got a
// frame or needed none.
//
// Usage: playframes
// Prints one line for each: frames_on_time=N of slots=N, for the play nothing_new=N (the
// sixtieths that needed no frame) and up_to_date=N of slots=N (to set beside the empty
// animation's frames_on_time), cpu_ms_per_s=N (processor time per second of animation), and
// for the play the mean pixels repainted per frame beside the pitch's.

#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tests/tacedit/editorfixtures.h"

#include "tactics/pitchgeometry.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/tacticsfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr double slotSeconds = 1.0 / 60;

double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// The sixtieths of a second, from its start, in which something happened.
struct SlotRecord
{
    QElapsedTimer clock;
    std::set<long> hit;
    long long pixels = 0;
    int frames = 0;

    void mark() { hit.insert(long(clock.nsecsElapsed() / 1e9 / slotSeconds)); }
};

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(SlotRecord &record)
        : record(record)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            record.mark();
            record.pixels += paintedPixels(static_cast<QPaintEvent *>(event)->region());
            ++record.frames;
        }
        return false;
    }

private:
    SlotRecord &record;
};

/// What the pitch shows that a play moves: each marker's place and the ball's area.
std::vector<QPoint> shownOn(const EditPitch &pitch)
{
    std::vector<QPoint> shown;
    for (int player = 1; player <= tactics::playerCount; ++player) {
        shown.push_back(pitch.markerOrigin(player));
    }
    shown.emplace_back(pitch.shownArea(), 0);
    return shown;
}

/// The sixtieths of the play in which the pitch stays as it was: the play replayed, paused,
/// sampled at the moments the play draws its frames.
std::set<long> stillSlots(EditorWindow &window, long count)
{
    PlayAnimation *play = window.playCommands()->animation();
    action(window, QStringLiteral("playColumn"))->trigger();
    action(window, QStringLiteral("pause"))->trigger();
    std::set<long> still;
    std::vector<QPoint> before = shownOn(*window.pitch());
    for (long slot = 0; slot < count && play->isRunning(); ++slot) {
        // At the moment the play draws that sixtieth's frame: its middle.
        play->showAt((slot + 0.5) * slotSeconds);
        const std::vector<QPoint> after = shownOn(*window.pitch());
        if (after == before) {
            still.insert(slot);
        }
        before = after;
    }
    play->stop();
    return still;
}

void print(const char *name, const SlotRecord &record, double seconds, double processor,
           const std::set<long> *still = nullptr)
{
    const long due = long(seconds / slotSeconds);
    std::printf("%s: frames_on_time=%zu of slots=%ld", name, record.hit.size(), due);
    if (still) {
        std::set<long> upToDate = *still;
        upToDate.insert(record.hit.begin(), record.hit.end());
        std::printf(", nothing_new=%zu, up_to_date=%ld of slots=%ld", still->size(),
                    long(std::count_if(upToDate.begin(), upToDate.end(),
                                       [due](long slot) { return slot < due; })),
                    due);
    }
    std::printf(", cpu_ms_per_s=%.1f", processor * 1000 / seconds);
    if (record.frames) {
        std::printf(", mean_painted_px=%lld of client_px=%d", record.pixels / record.frames,
                    tactics::pitchWidth * tactics::pitchHeight);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Recent files go here, not into the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));

    FakePrompts fake;
    fake.openAnswers.append(writeFixture(dir, QStringLiteral("bench.TAC"), tacticsBytes(359)));
    EditorWindow window(fake.prompts());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "playframes: the window was not exposed\n");
        return 1;
    }
    action(window, QStringLiteral("open"))->trigger();
    QTest::qWait(200);

    // The play: six moves of one second each.
    PlayAnimation *play = window.playCommands()->animation();
    SlotRecord played;
    PaintCounter counter(played);
    window.pitch()->installEventFilter(&counter);
    double processor = processorSeconds();
    played.clock.start();
    action(window, QStringLiteral("playColumn"))->trigger();
    while (play->isRunning()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double playSeconds = played.clock.nsecsElapsed() / 1e9;
    processor = processorSeconds() - processor;
    window.pitch()->removeEventFilter(&counter);
    const std::set<long> still = stillSlots(window, long(playSeconds / slotSeconds));
    print("play", played, playSeconds, processor, &still);

    // The floor: the same pace, nothing drawn, for as long.
    SlotRecord empty;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(16);
    QObject::connect(&timer, &QTimer::timeout, [&empty] { empty.mark(); });
    processor = processorSeconds();
    empty.clock.start();
    timer.start();
    while (empty.clock.nsecsElapsed() / 1e9 < playSeconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    timer.stop();
    processor = processorSeconds() - processor;
    print("empty", empty, playSeconds, processor);
    return 0;
}
