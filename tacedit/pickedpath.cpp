/*
 * Draws the path picked for a play and works out which parts of the pitch that drawing touches.
 * paint draws one polyline through the area centres and then a numbered dot on each; region joins
 * each dot's box and each segment's stroked outline, both widened by softEdge; changed uses region
 * so that growing the path at its end repaints only the new part.
 */
#include "tacedit/pickedpath.h"

#include "pitch/shownpitch.h"
#include "tactics/pitchgeometry.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

using namespace tactics;

namespace {

constexpr QColor lineColour(255, 140, 0, 170);
constexpr QColor dotColour(255, 140, 0, 200);
constexpr QColor numberColour(0, 0, 0);
constexpr int lineWidth = 4;
constexpr int dotSize = 18;
// Room for the antialiased edges, at any scale.
constexpr int softEdge = 2;

QPoint centreOf(AreaNumber area)
{
    const Rect rect = AreaRect(area);
    // Integer halves, so an odd width or height puts the centre one pixel to the left or above.
    return { rect.left + rect.width / 2, rect.top + rect.height / 2 };
}

QRect dotRect(AreaNumber area)
{
    QRect dot(0, 0, dotSize, dotSize);
    dot.moveCenter(centreOf(area));
    return dot;
}

QRegion segmentRegion(AreaNumber from, AreaNumber to)
{
    QPainterPath line(centreOf(from));
    line.lineTo(centreOf(to));
    // Wider than the line by the soft edges and by the pixels its outline only partly covers.
    QPainterPathStroker stroker;
    // 4 + 4 × 2 = 12 pixels wide, with round caps so the ends under the dots are covered as the
    // drawn line's round caps are.
    stroker.setWidth(lineWidth + 4 * softEdge);
    stroker.setCapStyle(Qt::RoundCap);
    return QRegion(stroker.createStroke(line).toFillPolygon().toPolygon(), Qt::WindingFill);
}

void paintDot(QPainter &painter, AreaNumber area, int number)
{
    const QRectF dot(dotRect(area));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColour);
    painter.drawEllipse(dot);
    paintMarkerNumber(painter, dot, number, numberColour);
}

} // namespace

namespace PickedPath {

void paint(QPainter &painter, const std::vector<AreaNumber> &path)
{
    if (path.empty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPolygon line;
    for (const AreaNumber area : path) {
        line << centreOf(area);
    }
    painter.setPen(QPen(lineColour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    // Dots come after the line so that it runs under them; their numbers count from 1.
    for (std::size_t index = 0; index < path.size(); ++index) {
        paintDot(painter, path[index], int(index) + 1);
    }
    painter.restore();
}

QRegion region(const std::vector<AreaNumber> &path)
{
    QRegion covered;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // Each 18-pixel dot box grows by softEdge on every side, to 22 pixels.
        covered += dotRect(path[index]).adjusted(-softEdge, -softEdge, softEdge, softEdge);
        if (index) {
            covered += segmentRegion(path[index - 1], path[index]);
        }
    }
    return covered;
}

QRegion changed(const std::vector<AreaNumber> &before, const std::vector<AreaNumber> &after)
{
    // For example, before {3, 8} and after {3, 8, 13} gives the tail {8, 13}: dot 8, dot 13 and
    // the segment between them. An empty before, a shorter after or any other change takes both
    // whole regions.
    const bool added = !before.empty() && after.size() > before.size()
        && std::equal(before.begin(), before.end(), after.begin());
    if (!added) {
        return region(before) + region(after);
    }
    // The last dot before is drawn again too: the new line starts under it.
    const std::vector<AreaNumber> tail(after.begin() + (before.size() - 1), after.end());
    return region(tail);
}

} // namespace PickedPath
