/*
 * Draws one area's formation full size on the pitch, and lays several such pictures out as one
 * sheet. areaPicture places each player's marker from his code through markerPlace and hands them
 * to paintPitch, with markers outlined for a ratio of 1. sheetPicture calls it once for each area,
 * scales the result down to thumbSize, captions it and frames the area where the ball is. The
 * cells follow areaColumn and areaRow, so the cell of an area missing from the list stays white.
 */
#include "pitch/pitchpictures.h"

#include "pitch/pitchpainting.h"
#include "tactics/pitchgeometry.h"

#include <QFont>
#include <QPainter>

using namespace tactics;

namespace {

/// Two fifths of the pitch.
constexpr QSize thumbSize(208, 273);
// Each cell of the sheet is a caption line, then the thumbnail, then a gap; one more gap lines the
// sheet's left and top edges.
constexpr int captionHeight = 24;
constexpr int gap = 12;

/// The window-text colour of the standard colour scheme, which outlines the viewer's markers.
constexpr QColor markerOutline(0, 0, 0);
constexpr QColor ballAreaFrame(0, 0, 255);

} // namespace

QImage areaPicture(const MarkerCodes &codes)
{
    PitchItems items;
    for (int index = 0; index < playerCount; ++index) {
        items.shPlr[index] = markerPlace(codes[index]);
    }
    QImage image(pitchWidth, pitchHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintPitch(painter, QRegion(image.rect()), items, markerImage(markerOutline, 1));
    return image;
}

QImage sheetPicture(const std::vector<AreaMarkers> &areas, const QString &caption)
{
    // Example: a cell is 208 + 12 = 220 pixels wide and 24 + 273 + 12 = 309 high, so the sheet is
    // 12 + areaColumns * 220 pixels wide.
    const int cellWidth = thumbSize.width() + gap;
    const int cellHeight = captionHeight + thumbSize.height() + gap;
    QImage sheet(gap + areaColumns * cellWidth, gap + areaRows * cellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);

    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const AreaMarkers &reads : areas) {
        const QPoint corner(gap + areaColumn(reads.area) * cellWidth,
                            gap + areaRow(reads.area) * cellHeight);
        painter.drawText(QRect(corner, QSize(thumbSize.width(), captionHeight)),
                         Qt::AlignLeft | Qt::AlignVCenter, caption.arg(reads.area));
        const QPoint thumbCorner = corner + QPoint(0, captionHeight);
        painter.drawImage(thumbCorner,
                          areaPicture(reads.codes)
                              .scaled(thumbSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Where the ball is: the frame the viewer draws round the area the pointer is on,
        // thicker so that it survives the scaling.
        const Rect area = AreaRect(reads.area);
        // The frame's height is scaled by this same width factor, not by thumbSize.height() /
        // pitchHeight.
        const qreal scale = qreal(thumbSize.width()) / pitchWidth;
        // Restoring brings back the black pen that the next area's caption is drawn with.
        painter.save();
        painter.setPen(QPen(ballAreaFrame, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(thumbCorner.x() + area.left * scale,
                                thumbCorner.y() + area.top * scale, area.width * scale,
                                area.height * scale));
        painter.restore();
    }
    return sheet;
}
