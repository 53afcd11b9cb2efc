#include "tactics/areablend.h"

#include "tactics/pitchgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tactics {

namespace {

struct Part
{
    const BlendFormation *shape;
    double weight;
};

// A player missing from one part takes his place from the others; missing from all, he has none.
BlendFormation mix(const std::vector<Part> &parts)
{
    BlendFormation mixed;
    for (int player = 0; player < playerCount; ++player) {
        double total = 0, column = 0, row = 0;
        for (const Part &part : parts) {
            const std::optional<BlendPlace> &spot = (*part.shape)[player];
            if (spot && part.weight > 0) {
                total += part.weight;
                column += part.weight * spot->column;
                row += part.weight * spot->row;
            }
        }
        if (total > 0) {
            mixed[player] = BlendPlace { column / total, row / total };
        }
    }
    return mixed;
}

/// How far the team moves from `from` to `to`: the mean move of the players placed in both.
BlendPlace teamMove(const BlendFormation &from, const BlendFormation &to)
{
    BlendPlace move;
    int count = 0;
    for (int player = 0; player < playerCount; ++player) {
        if (from[player] && to[player]) {
            move.column += to[player]->column - from[player]->column;
            move.row += to[player]->row - from[player]->row;
            ++count;
        }
    }
    if (count > 0) {
        move.column /= count;
        move.row /= count;
    }
    return move;
}

BlendFormation shifted(BlendFormation shape, BlendPlace step, double steps)
{
    for (std::optional<BlendPlace> &spot : shape) {
        if (spot) {
            spot->column += step.column * steps;
            spot->row += step.row * steps;
        }
    }
    return shape;
}

std::optional<BlendFormation> &at(AreaBlends &shapes, AreaNumber area)
{
    return shapes[area - 1];
}

const std::optional<BlendFormation> &at(const AreaBlends &shapes, AreaNumber area)
{
    return shapes[area - 1];
}

/// Each area of `line` between two areas that `from` knows, with none known between them,
/// linear between those two.
void interpolateLine(AreaBlends &shapes, const AreaBlends &from,
                     const std::vector<AreaNumber> &line)
{
    std::optional<std::size_t> last;
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (!at(from, line[index])) {
            continue;
        }
        if (last && index > *last + 1) {
            const BlendFormation &before = *at(from, line[*last]);
            const BlendFormation &after = *at(from, line[index]);
            const double span = static_cast<double>(index - *last);
            for (std::size_t between = *last + 1; between < index; ++between) {
                const double t = static_cast<double>(between - *last) / span;
                at(shapes, line[between]) = mix({ { &before, 1 - t }, { &after, t } });
            }
        }
        last = index;
    }
}

/// Beyond the first and the last known area of `line`: that area's shape, moved on each step
/// as the team moves between it and the next known area inwards.
void extendLine(AreaBlends &shapes, const std::vector<AreaNumber> &line)
{
    std::vector<std::size_t> known;
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (at(shapes, line[index])) {
            known.push_back(index);
        }
    }
    if (known.empty()) {
        return;
    }
    // With one known area alone, its shape as it is.
    const auto stepOut = [&](std::size_t edge, std::size_t inner) {
        const BlendPlace move = teamMove(*at(shapes, line[inner]), *at(shapes, line[edge]));
        const double span = std::abs(static_cast<double>(edge) - static_cast<double>(inner));
        return span > 0 ? BlendPlace { move.column / span, move.row / span } : BlendPlace {};
    };
    const std::size_t first = known.front();
    const std::size_t last = known.back();
    const BlendPlace before = stepOut(first, known.size() > 1 ? known[1] : first);
    const BlendPlace after = stepOut(last, known.size() > 1 ? known[known.size() - 2] : last);
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (index < first) {
            at(shapes, line[index])
                = shifted(*at(shapes, line[first]), before, static_cast<double>(first - index));
        } else if (index > last) {
            at(shapes, line[index])
                = shifted(*at(shapes, line[last]), after, static_cast<double>(index - last));
        }
    }
}

// The grid's areas as points: exact integer tests decide which triangle holds an area.
struct GridPoint
{
    std::int64_t x = 0;
    std::int64_t y = 0;
};

GridPoint pointOf(AreaNumber area)
{
    return { areaColumn(area), areaRow(area) };
}

/// Twice the signed area of abc: above 0 when a, b, c turn one way, 0 when on one line.
std::int64_t turn(GridPoint a, GridPoint b, GridPoint c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether d lies strictly inside the circle through a, b and c, which turn above 0.
bool inCircle(GridPoint a, GridPoint b, GridPoint c, GridPoint d)
{
    const std::int64_t adx = a.x - d.x, ady = a.y - d.y;
    const std::int64_t bdx = b.x - d.x, bdy = b.y - d.y;
    const std::int64_t cdx = c.x - d.x, cdy = c.y - d.y;
    return (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy)
        - (bdx * bdx + bdy * bdy) * (adx * cdy - cdx * ady)
        + (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady)
        > 0;
}

struct Triangle
{
    std::size_t a, b, c;
};

/// The Delaunay triangles of `points` (Bowyer and Watson's insertion), each turning above 0.
/// None when the points lie on one line.
std::vector<Triangle> triangulate(const std::vector<GridPoint> &points)
{
    // A triangle round the grid so far out that no circle through three of its areas reaches
    // a corner of it, small enough that the circle test stays within 64 bits.
    constexpr std::int64_t far = 10000;
    std::vector<GridPoint> all = points;
    const std::size_t count = points.size();
    all.push_back({ -far, -far });
    all.push_back({ far, -far });
    all.push_back({ 0, far });
    std::vector<Triangle> triangles { { count, count + 1, count + 2 } };
    for (std::size_t point = 0; point < count; ++point) {
        std::vector<Triangle> kept;
        std::vector<std::pair<std::size_t, std::size_t>> edges;
        for (const Triangle &t : triangles) {
            if (inCircle(all[t.a], all[t.b], all[t.c], all[point])) {
                edges.insert(edges.end(), { { t.a, t.b }, { t.b, t.c }, { t.c, t.a } });
            } else {
                kept.push_back(t);
            }
        }
        // The hole's rim: the edges of one removed triangle alone.
        for (const auto &[from, to] : edges) {
            bool inner = false;
            for (const auto &[otherFrom, otherTo] : edges) {
                inner = inner || (otherFrom == to && otherTo == from);
            }
            if (!inner) {
                kept.push_back({ from, to, point });
            }
        }
        triangles = std::move(kept);
    }
    std::erase_if(triangles, [&](const Triangle &t) {
        return t.a >= count || t.b >= count || t.c >= count
            || turn(all[t.a], all[t.b], all[t.c]) <= 0;
    });
    return triangles;
}

/// Known areas that all lie on one line: each area from the point of that line nearest to it,
/// linear between the known areas on either side, and beyond the last one its shape, shifted on
/// as the team moves between it and the one before.
std::optional<BlendFormation> alongLine(const AreaBlends &shapes,
                                        const std::vector<AreaNumber> &areas, AreaNumber area)
{
    if (areas.size() < 2) {
        return std::nullopt;
    }
    const GridPoint origin = pointOf(areas[0]);
    const GridPoint direction { pointOf(areas[1]).x - origin.x, pointOf(areas[1]).y - origin.y };
    const auto along = [&](AreaNumber known) {
        const GridPoint p = pointOf(known);
        return static_cast<double>((p.x - origin.x) * direction.x + (p.y - origin.y) * direction.y);
    };
    std::vector<AreaNumber> ordered = areas;
    std::sort(ordered.begin(), ordered.end(),
              [&](AreaNumber a, AreaNumber b) { return along(a) < along(b); });
    const double here = along(area);
    const auto above = std::find_if(ordered.begin(), ordered.end(),
                                    [&](AreaNumber known) { return along(known) >= here; });
    if (above != ordered.end() && above != ordered.begin()) {
        const double low = along(*(above - 1));
        const double t = (here - low) / (along(*above) - low);
        return mix({ { &*at(shapes, *(above - 1)), 1 - t }, { &*at(shapes, *above), t } });
    }
    const bool beforeFirst = above == ordered.begin();
    const AreaNumber edge = beforeFirst ? ordered[0] : ordered.back();
    const AreaNumber inner = beforeFirst ? ordered[1] : ordered[ordered.size() - 2];
    const BlendPlace move = teamMove(*at(shapes, inner), *at(shapes, edge));
    const double span = along(edge) - along(inner);
    return shifted(*at(shapes, edge), { move.column / span, move.row / span }, here - along(edge));
}

/// Each area within the known ones' reach, from the corners of the triangle that holds it.
void blendInside(AreaBlends &shapes)
{
    std::vector<AreaNumber> known;
    std::vector<GridPoint> points;
    for (const AreaNumber area : allAreas()) {
        if (at(shapes, area)) {
            known.push_back(area);
            points.push_back(pointOf(area));
        }
    }
    const std::vector<Triangle> triangles = triangulate(points);
    AreaBlends blended = shapes;
    for (const AreaNumber area : allAreas()) {
        if (at(shapes, area)) {
            continue;
        }
        if (triangles.empty()) {
            at(blended, area) = alongLine(shapes, known, area);
            continue;
        }
        const GridPoint q = pointOf(area);
        for (const Triangle &t : triangles) {
            const std::int64_t wa = turn(points[t.b], points[t.c], q);
            const std::int64_t wb = turn(points[t.c], points[t.a], q);
            const std::int64_t wc = turn(points[t.a], points[t.b], q);
            if (wa >= 0 && wb >= 0 && wc >= 0) {
                at(blended, area) = mix({ { &*at(shapes, known[t.a]), static_cast<double>(wa) },
                                          { &*at(shapes, known[t.b]), static_cast<double>(wb) },
                                          { &*at(shapes, known[t.c]), static_cast<double>(wc) } });
                break;
            }
        }
    }
    shapes = std::move(blended);
}

} // namespace

// First each column between its own known areas, so that a column's keys alone decide it;
// then what lies between the columns; then what lies beyond, column by column and row by row.
AreaBlends blendAreas(const AreaBlends &known)
{
    AreaBlends shapes = known;
    for (int column = 0; column < areaColumns; ++column) {
        interpolateLine(shapes, known, areasInColumn(column));
    }
    blendInside(shapes);
    for (int column = 0; column < areaColumns; ++column) {
        const std::vector<AreaNumber> line = areasInColumn(column);
        interpolateLine(shapes, AreaBlends(shapes), line);
        extendLine(shapes, line);
    }
    for (int row = 0; row < areaRows; ++row) {
        const std::vector<AreaNumber> line = areasInRow(row);
        interpolateLine(shapes, AreaBlends(shapes), line);
        extendLine(shapes, line);
    }
    return shapes;
}

AreaBlends blendLine(const AreaBlends &known, const std::vector<AreaNumber> &line)
{
    AreaBlends onLine;
    for (const AreaNumber area : line) {
        at(onLine, area) = at(known, area);
    }
    AreaBlends shapes = onLine;
    interpolateLine(shapes, onLine, line);
    extendLine(shapes, line);
    for (const AreaNumber area : allAreas()) {
        if (!at(shapes, area)) {
            at(shapes, area) = at(known, area);
        }
    }
    return shapes;
}

} // namespace tactics
