#pragma once

#include "pitch/shownpitch.h"
#include "tactics/playpath.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <functional>
#include <vector>

/// Eased: the markers start and stop gently. `t` from 0 to 1.
double easedStep(double t);
/// Where a marker stands `t` of the way (eased already) from `from` to `to`. A marker coming
/// from or going out of sight does not cross the pitch.
QPoint markerBetween(QPoint from, QPoint to, double t);

/// Where the markers stand `fraction` (0 to 1, not yet eased) of the way from the formation of
/// `steps[from]` to the next one's, teammates on one cell side by side at both ends: the one
/// pose of a play, live or drawn.
MarkerOrigins playPose(const std::vector<tactics::PlayStep> &steps, std::size_t from,
                       double fraction);

/// The speed Play starts at, and tacdump's.
inline constexpr double normalSecondsPerArea = 1.0;

/// Play drawn frame by frame: each area's time is this many frames, all shown alike.
inline constexpr int framesPerArea = 10;

/// The time each frame is shown, in hundredths of a second.
int frameCentiseconds(double secondsPerArea);

/// The frames of a play along `steps`, as the editor shows it, each `frame` from 0 to
/// (steps - 1) × framesPerArea: the team moving from each area's formation to the next's, the
/// ball already in the next area.
QImage playFrame(const std::vector<tactics::PlayStep> &steps, int frame);
/// How many frames the animation has: a play that ends where it began leaves out its last
/// frame, the same as its first, so that it loops without a pause.
int playFrameCount(const std::vector<tactics::PlayStep> &steps);

/// Told of the work done so far, out of `total`; false stops it.
using AnimationProgress = std::function<bool(int done, int total)>;

/// The play along `steps` as an animated GIF that loops, `secondsPerArea` from one area to the
/// next, every frame shown alike; empty for fewer than two steps or when `progress` stopped it.
QByteArray playAnimation(const std::vector<tactics::PlayStep> &steps, double secondsPerArea,
                         const AnimationProgress &progress = {});
