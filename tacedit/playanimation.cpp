#include "tacedit/playanimation.h"

#include "pitch/pitchanimation.h"
#include "pitch/pitchitems.h"
#include "tacedit/editpitch.h"

#include <QtMath>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace tactics;

namespace {

/// A frame of a display of 60 frames a second.
constexpr qint64 frameNanoseconds = 1'000'000'000 / 60;

} // namespace

PlayAnimation::PlayAnimation(EditPitch *pitch, QObject *parent)
    : QObject(parent)
    , pitch(pitch)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &PlayAnimation::tick);
}

void PlayAnimation::start(const std::vector<PlayStep> &newSteps)
{
    stop();
    if (newSteps.size() < 2) {
        return;
    }
    steps = newSteps;
    playedBefore = 0;
    ballStep = 0;
    paused = false;
    clock.start();
    scheduleFrame();
    showAt(0);
    emit ballMoved(steps.front().area);
}

void PlayAnimation::stop()
{
    if (steps.empty()) {
        return;
    }
    timer.stop();
    const AreaNumber last = steps[std::min(ballStep, steps.size() - 1)].area;
    steps.clear();
    pitch->setMarkerOrigins(std::nullopt);
    emit finished(last);
}

double PlayAnimation::elapsed() const
{
    return playedBefore + (paused ? 0 : clock.elapsed() / 1000.0);
}

void PlayAnimation::setPaused(bool pause)
{
    if (pause == paused || steps.empty()) {
        paused = pause;
        return;
    }
    playedBefore = elapsed();
    paused = pause;
    clock.restart();
    if (paused) {
        timer.stop();
    } else {
        scheduleFrame();
    }
}

void PlayAnimation::step()
{
    if (steps.empty()) {
        return;
    }
    setPaused(true);
    // On to the next whole area: the team stands in its formation there.
    playedBefore = (std::floor(playedBefore / perArea + 1e-9) + 1) * perArea;
    showAt(playedBefore);
}

void PlayAnimation::setSecondsPerArea(double seconds)
{
    // The play goes on from where it is at the new pace.
    const double shown = elapsed();
    playedBefore = shown / perArea * seconds;
    clock.restart();
    perArea = seconds;
}

void PlayAnimation::tick()
{
    showAt(elapsed());
    if (isRunning() && !paused) {
        scheduleFrame();
    }
}

// Each frame aims at the middle of a sixtieth of a second counted from the clock's start: a
// timer of a whole number of milliseconds beats against the display's frames, and its ticks
// would drift to their edges, where a tick a little late leaves a frame out.
void PlayAnimation::scheduleFrame()
{
    const qint64 now = clock.nsecsElapsed();
    const qint64 next = (now / frameNanoseconds + 1) * frameNanoseconds + frameNanoseconds / 2;
    timer.start(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::nanoseconds(next - now)));
}

void PlayAnimation::showAt(double seconds)
{
    if (steps.empty()) {
        return;
    }
    const double position = std::max(0.0, seconds / perArea);
    const std::size_t last = steps.size() - 1;
    if (position >= last) {
        timer.stop();
        ballStep = last;
        pitch->setMarkerOrigins(playPose(steps, last, 0));
        pitch->setSelectedArea(steps[last].area);
        stop();
        return;
    }
    const std::size_t from = static_cast<std::size_t>(position);
    pitch->setMarkerOrigins(playPose(steps, from, position - from));
    // The ball leads: it is in the next area while the team moves there.
    const std::size_t ball = position > from ? from + 1 : from;
    pitch->setSelectedArea(steps[ball].area);
    if (ball != ballStep) {
        ballStep = ball;
        emit ballMoved(steps[ball].area);
    }
}
