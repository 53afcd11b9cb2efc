#pragma once

#include "pitch/shownpitch.h"
#include "tactics/playpath.h"

#include <QByteArray>
#include <QImage>

#include <vector>

/// Eased: the markers start and stop gently. `t` from 0 to 1.
double easedStep(double t);
/// Where a marker stands `t` of the way (eased already) from `from` to `to`. A marker coming
/// from or going out of sight does not cross the pitch.
QPoint markerBetween(QPoint from, QPoint to, double t);

/// The speed Play starts at, and tacdump's.
inline constexpr double normalSecondsPerArea = 1.0;

/// Play drawn frame by frame: each area's time is this many frames.
inline constexpr int framesPerArea = 10;

/// The frames of a play along `steps`, as the editor shows it, each `frame` from 0 to
/// (steps - 1) × framesPerArea: the team moving from each area's formation to the next's, the
/// ball already in the next area.
QImage playFrame(const std::vector<tactics::PlayStep> &steps, int frame);
int playFrameCount(const std::vector<tactics::PlayStep> &steps);

/// The play along `steps` as an animated GIF that loops, `secondsPerArea` from one area to the
/// next, the last area held as long; empty for fewer than two steps.
QByteArray playAnimation(const std::vector<tactics::PlayStep> &steps, double secondsPerArea);
