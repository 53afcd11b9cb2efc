#pragma once

#include "pitch/pitchanimation.h"
#include "tactics/playpath.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class EditPitch;

/// The ball carried along a path on the pitch, the ten markers moving from each area's
/// formation to the next's. The ball goes to the next area first; the team follows it there
/// over one area's time.
class PlayAnimation : public QObject
{
    Q_OBJECT

public:
    explicit PlayAnimation(EditPitch *pitch, QObject *parent = nullptr);

    /// Plays `steps` from the first; fewer than two leave the pitch as it is.
    void start(const std::vector<tactics::PlayStep> &steps);
    /// Ends the play where it is: the markers go back to the pitch's formation.
    void stop();
    bool isRunning() const { return !steps.empty(); }

    void setPaused(bool paused);
    bool isPaused() const { return paused; }
    /// Pauses, and moves the team at once to the next area of the path.
    void step();

    /// The time the ball takes from one area to the next, in seconds.
    void setSecondsPerArea(double seconds);
    double secondsPerArea() const { return perArea; }

    /// Shows the play as it is `seconds` after its start.
    void showAt(double seconds);

signals:
    /// The ball is in `area`: at the start, and each time it goes on.
    void ballMoved(tactics::AreaNumber area);
    /// The team has reached the last area of the path, or the play was stopped.
    void finished(tactics::AreaNumber area);

private:
    void tick();
    /// Has the next frame shown in the next sixtieth of a second.
    void scheduleFrame();
    /// Seconds of the play shown so far.
    double elapsed() const;

    EditPitch *pitch;
    std::vector<tactics::PlayStep> steps;
    QTimer timer;
    QElapsedTimer clock;
    double playedBefore = 0; // seconds played before the clock last started
    double perArea = normalSecondsPerArea;
    bool paused = false;
    std::size_t ballStep = 0;
};
