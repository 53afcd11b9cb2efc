/*
 * Builds the editor's resting view of the pitch as an image, and supplies the pieces it is painted
 * from: marker places that set teammates sharing a cell side by side, the selected area's frame
 * and ball, and the players' numbers. shownPicture paints them in layers, each over the last:
 * paintPitch with the markers, then the frame and the ball, then the numbers, and last a caption
 * line under the pitch. The ball is clipped away wherever a marker stands, so it stays behind
 * every marker.
 */
#include "pitch/shownpitch.h"

#include "pitch/pitchitems.h"
#include "pitch/pitchpainting.h"
#include "tactics/pitchgeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

using namespace tactics;

namespace {

// The selected area: a thick solid frame, plainly not the faint hover outline, and the ball.
constexpr QColor selectedColour(0, 0, 160);
constexpr int selectedWidth = 3;
constexpr int ballSize = 13;
// A teammate on the same cell is drawn this far to the left of the one after him.
constexpr int sharingStep = 12;
constexpr QColor numberColour(255, 255, 255);
/// The window-text colour of the standard colour scheme, which outlines the markers.
constexpr QColor markerOutline(0, 0, 0);
constexpr int captionHeight = 24;
constexpr int captionMargin = 6;

QRect areaQRect(AreaNumber area)
{
    const Rect rect = AreaRect(area);
    return { rect.left, rect.top, rect.width, rect.height };
}

/// The pixels of an outline of `rect`, `width` wide.
QRegion outline(const QRect &rect, int width)
{
    // A ring `width` pixels deep inside the rectangle's edges: a 40 by 30 rectangle with width 3
    // leaves a 34 by 24 hole.
    return QRegion(rect) - QRegion(rect.adjusted(width, width, -width, -width));
}

void paintCaption(QPainter &painter, const QRect &line, const QString &caption)
{
    painter.fillRect(line, Qt::white);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The text keeps captionMargin pixels clear at each end of the line, and the elision is
    // measured on that narrower width.
    const QRect text = line.adjusted(captionMargin, 0, -captionMargin, 0);
    // Plain text, never markup; a name too long for the line loses its middle.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(caption, Qt::ElideMiddle, text.width()));
}

} // namespace

// Counts the later players with the same code and moves this one a sharingStep left for each: with
// players 3, 5 and 9 on one cell, 3 gets -24, 5 gets -12 and 9 gets 0. A missing code, or one that
// names no cell, gives 0.
int sharingOffset(const MarkerCodes &codes, int player)
{
    const std::optional<CellCode> code = codes.at(player - 1);
    if (!code || !CellOfCode(*code)) {
        return 0;
    }
    int after = 0;
    for (int other = player + 1; other <= playerCount; ++other) {
        if (codes.at(other - 1) == code) {
            ++after;
        }
    }
    return -after * sharingStep;
}

MarkerOrigins markerOrigins(const MarkerCodes &codes)
{
    MarkerOrigins origins;
    for (int player = 1; player <= playerCount; ++player) {
        origins[player - 1]
            = markerPlace(codes[player - 1]) + QPoint(sharingOffset(codes, player), 0);
    }
    return origins;
}

QRect ballRect(const QRect &rect)
{
    QRect ball(0, 0, ballSize, ballSize);
    ball.moveCenter(rect.center());
    return ball;
}

// Holds every pixel paintSelectedArea paints: the frame's strips and the ball's square.
QRegion selectedAreaRegion(AreaNumber area)
{
    const QRect rect = areaQRect(area);
    return outline(rect, selectedWidth) + ballRect(rect);
}

void paintSelectedArea(QPainter &painter, AreaNumber area, const MarkerOrigins &inFront)
{
    const QRect rect = areaQRect(area);
    // Only the frame's inner two pixels are filled; its outermost pixel ring is left to the
    // outline the pitch painting draws.
    for (const QRect &strip : outline(rect, selectedWidth) - outline(rect, 1)) {
        painter.fillRect(strip, selectedColour);
    }
    painter.save();
    // Each marker's ellipse is cut out of the ball's square, so the ball shows only beside the
    // markers, never over one of them.
    QRegion uncovered(ballRect(rect));
    for (const QPoint origin : inFront) {
        uncovered -= QRegion(markerRect(origin), QRegion::Ellipse);
    }
    // Intersecting keeps a clip the caller set, such as shownPicture's pitch rectangle; without
    // one, the uncovered region becomes the whole clip.
    painter.setClipRegion(uncovered, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF ball(ballRect(rect));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    // Shrinking by a pixel on each side keeps the outer half of the 2-pixel pen inside the ball's
    // square.
    painter.drawEllipse(ball.adjusted(1, 1, -1, -1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(0, 0, 5, 5).translated(ball.center() - QPointF(2.5, 2.5)));
    painter.restore();
}

void paintPlayerNumber(QPainter &painter, const QRect &rect, int player)
{
    paintMarkerNumber(painter, rect, player, numberColour);
}

void paintMarkerNumber(QPainter &painter, const QRectF &rect, int number, const QColor &colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Numbers of two digits or more get the smaller size.
    font.setPixelSize(number < 10 ? 11 : 9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, QString::number(number));
}

QImage shownPicture(const MarkerOrigins &origins, AreaNumber ballArea, const QString &caption)
{
    // With a caption the image grows by one caption line under the pitch, pitchHeight + 24 pixels
    // in all.
    const int height = pitchHeight + (caption.isEmpty() ? 0 : captionHeight);
    QImage image(pitchWidth, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QRect pitch(0, 0, pitchWidth, pitchHeight);
    PitchItems items;
    items.Shape2 = areaQRect(ballArea).topLeft();
    items.shPlr = origins;
    // The clip keeps the frame, ball and numbers off the caption line; it is lifted before the
    // caption is painted.
    painter.setClipRect(pitch);
    paintPitch(painter, QRegion(pitch), items, markerImage(markerOutline, 1));
    // After paintPitch so the frame lies over the pitch, and before the numbers so that they are
    // painted over everything else.
    paintSelectedArea(painter, ballArea, origins);
    for (int player = 1; player <= playerCount; ++player) {
        paintPlayerNumber(painter, markerRect(origins[player - 1]), player);
    }
    painter.setClipping(false);
    if (!caption.isEmpty()) {
        paintCaption(painter, QRect(0, pitchHeight, pitchWidth, captionHeight), caption);
    }
    return image;
}
