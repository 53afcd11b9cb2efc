#pragma once

#include "pitch/pitchpictures.h"
#include "tactics/types.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>

class QPainter;

/// Where each player's marker stands, player p at index p - 1.
using MarkerOrigins = std::array<QPoint, tactics::playerCount>;

/// How far to the left of his cell `player`'s marker stands, so that teammates sharing a cell
/// stand side by side: the last of them, drawn in front, keeps the place.
int sharingOffset(const MarkerCodes &codes, int player);
/// Where the markers stand for `codes`, teammates on one cell side by side.
MarkerOrigins markerOrigins(const MarkerCodes &codes);

/// The ball in the middle of the area `rect`.
QRect ballRect(const QRect &rect);
/// What the selected area's thick frame and the ball cover.
QRegion selectedAreaRegion(tactics::AreaNumber area);
/// The selected area's thick frame, inside the outline the pitch painting draws, and the ball
/// behind the markers at `inFront`, whose numbers it would hide.
void paintSelectedArea(QPainter &painter, tactics::AreaNumber area, const MarkerOrigins &inFront);
/// The player's number on his marker `rect`.
void paintPlayerNumber(QPainter &painter, const QRect &rect, int player);
/// `number` in the middle of `rect`, in the markers' numbers' type and in `colour`.
void paintMarkerNumber(QPainter &painter, const QRectF &rect, int number, const QColor &colour);

/// The pitch as the editor shows it with no pointer or focus on it: the markers at `origins`
/// with their numbers, the area `ballArea` framed with the ball in it, and under the pitch a
/// line of plain text, `caption`, unless it is empty.
QImage shownPicture(const MarkerOrigins &origins, tactics::AreaNumber ballArea,
                    const QString &caption = {});
