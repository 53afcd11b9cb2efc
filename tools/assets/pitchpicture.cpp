#include "tools/assets/pitchpicture.h"

#include "tools/assets/pitchpalette.h"
#include "tools/assets/raster.h"
#include "tools/assets/splitmix.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace pitch;
using raster::Pixel;

namespace {

constexpr int pictureWidth = 520;
constexpr int pictureHeight = 682;
constexpr int leftTouchline = 4;
constexpr int rightTouchline = 515;
constexpr int topGoalLine = 24;
constexpr int bottomGoalLine = 664;
constexpr int halfwayLine = 344;
constexpr Pixel centreSpot { 260, 344 };
constexpr Pixel topPenaltySpot { 258, 82 };
constexpr Pixel bottomPenaltySpot { 261, 606 };
constexpr Pixel corners[] = { { leftTouchline, topGoalLine },
                              { rightTouchline, topGoalLine },
                              { leftTouchline, bottomGoalLine },
                              { rightTouchline, bottomGoalLine } };

enum class Kind : std::uint8_t { Grass, Line, Curve, Spot, Other };

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The squares are 32 pixels; the one under the centre spot is widened to 34 so that the right
// half mirrors the left.
int squareColumn(int x)
{
    if (x < 243) {
        return floorDiv(x - 19, 32);
    }
    return x < 277 ? 7 : floorDiv(x - 21, 32);
}

int squareRow(int y)
{
    return floorDiv(y - 7, 32);
}

bool isLightSquare(int x, int y)
{
    const int parity = (squareColumn(x) + squareRow(y)) & 1;
    return parity == ((squareColumn(centreSpot.x) + squareRow(centreSpot.y)) & 1);
}

class Canvas
{
public:
    Canvas()
        : image(pictureWidth, pictureHeight, palette())
        , kinds(image.pixels().size())
    {
    }

    Tone tone(int x, int y) const { return static_cast<Tone>(image.at(x, y)); }
    Kind kind(int x, int y) const
    {
        return image.contains(x, y) ? kinds[index(x, y)] : Kind::Other;
    }
    bool isGrass(int x, int y) const
    {
        return image.contains(x, y)
            && (tone(x, y) == GrassYellow || tone(x, y) == GrassMid || tone(x, y) == GrassDeep);
    }
    bool isShadow(int x, int y) const
    {
        return image.contains(x, y) && (tone(x, y) == ShadowDeep || tone(x, y) == ShadowLight);
    }

    void paint(Pixel p, Tone tone, Kind kind = Kind::Other)
    {
        if (image.contains(p.x, p.y)) {
            image.set(p.x, p.y, tone);
            kinds[index(p.x, p.y)] = kind;
        }
    }

    // A white marking; in a goal's shadow the white is dimmed.
    void mark(Pixel p, Kind kind)
    {
        if (image.contains(p.x, p.y)) {
            paint(p, isShadow(p.x, p.y) ? SoftSage : White, kind);
        }
    }

    IndexedImage image;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * pictureWidth + static_cast<std::size_t>(x);
    }

    std::vector<Kind> kinds;
};

void paintGrass(Canvas &canvas, SplitMix &random)
{
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            const int roll = random.below(100);
            Tone tone;
            if (isLightSquare(x, y)) {
                tone = roll < 58 ? GrassYellow : roll < 75 ? GrassMid : GrassDeep;
            } else {
                tone = roll < 14 ? GrassYellow : roll < 76 ? GrassMid : GrassDeep;
            }
            canvas.paint({ x, y }, tone, Kind::Grass);
        }
    }
}

void horizontal(Canvas &canvas, int y, int x0, int x1)
{
    for (int x = x0; x <= x1; ++x) {
        canvas.mark({ x, y }, Kind::Line);
    }
}

void vertical(Canvas &canvas, int x, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y) {
        canvas.mark({ x, y }, Kind::Line);
    }
}

std::vector<Pixel> curve(Canvas &canvas, const std::vector<Pixel> &pixels,
                         const std::function<bool(Pixel)> &keep)
{
    std::vector<Pixel> drawn;
    for (const Pixel p : pixels) {
        if (keep(p) && canvas.kind(p.x, p.y) != Kind::Line) {
            canvas.mark(p, Kind::Curve);
            drawn.push_back(p);
        }
    }
    return drawn;
}

void paintLines(Canvas &canvas)
{
    horizontal(canvas, topGoalLine, leftTouchline, rightTouchline);
    horizontal(canvas, bottomGoalLine, leftTouchline, rightTouchline);
    vertical(canvas, leftTouchline, topGoalLine, bottomGoalLine);
    vertical(canvas, rightTouchline, topGoalLine, bottomGoalLine);
    horizontal(canvas, halfwayLine, leftTouchline, rightTouchline);

    // The two ends are not mirror images: each area keeps its own x range.
    vertical(canvas, 117, topGoalLine, 111);
    vertical(canvas, 403, topGoalLine, 111);
    horizontal(canvas, 111, 117, 403);
    vertical(canvas, 118, 577, bottomGoalLine);
    vertical(canvas, 403, 577, bottomGoalLine);
    horizontal(canvas, 577, 118, 403);
    vertical(canvas, 195, topGoalLine, 53);
    vertical(canvas, 320, topGoalLine, 53);
    horizontal(canvas, 53, 195, 320);
    vertical(canvas, 198, 635, bottomGoalLine);
    vertical(canvas, 323, 635, bottomGoalLine);
    horizontal(canvas, 635, 198, 323);

    // Distance marks, outside the field.
    for (const int y : { 22, 23 }) {
        canvas.mark({ 69, y }, Kind::Line);
        canvas.mark({ 451, y }, Kind::Line);
    }
    for (const int y : { 665, 666 }) {
        canvas.mark({ 68, y }, Kind::Line);
        canvas.mark({ 451, y }, Kind::Line);
    }
    for (const int y : { 90, 598 }) {
        for (const int x : { 2, 3, 516, 517 }) {
            canvas.mark({ x, y }, Kind::Line);
        }
    }
}

std::vector<std::vector<Pixel>> paintCurves(Canvas &canvas)
{
    const auto all = [](Pixel) { return true; };
    std::vector<std::vector<Pixel>> curves;
    curves.push_back(curve(canvas, raster::ellipse(centreSpot.x, centreSpot.y, 64, 49), all));
    // The penalty arcs are a pixel taller than the centre circle, and the bottom one is centred
    // a pixel left of its spot and half a pixel wider.
    curves.push_back(curve(canvas, raster::ellipse(topPenaltySpot.x, topPenaltySpot.y, 64, 50),
                           [](Pixel p) { return p.y > 111; }));
    curves.push_back(curve(canvas, raster::ellipse(260, bottomPenaltySpot.y, 64.5, 50),
                           [](Pixel p) { return p.y < 577; }));
    for (const Pixel corner : corners) {
        curves.push_back(curve(canvas, raster::ellipse(corner.x, corner.y, 10, 10), [](Pixel p) {
            return p.x > leftTouchline && p.x < rightTouchline && p.y > topGoalLine
                && p.y < bottomGoalLine;
        }));
    }
    return curves;
}

// Solid white, with no blending at their edges: a softened pixel beside the centre spot would
// widen it, and softened corners would round the penalty spots.
void paintSpots(Canvas &canvas)
{
    for (int dy = -1; dy <= 1; ++dy) {
        canvas.mark({ centreSpot.x, centreSpot.y + dy }, Kind::Spot);
    }
    for (const Pixel spot : { topPenaltySpot, bottomPenaltySpot }) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                canvas.mark({ spot.x + dx, spot.y + dy }, Kind::Spot);
            }
        }
    }
}

// Where an arc meets a straight line, the grass in the narrow angle between them takes a
// blended tone, as a painted line would bleed there. Only inside the arc's own bounds, so that
// the arc keeps its size.
void softenJunctions(Canvas &canvas, const std::vector<Pixel> &arc)
{
    Pixel low = arc.front();
    Pixel high = arc.front();
    for (const Pixel p : arc) {
        low = { std::min(low.x, p.x), std::min(low.y, p.y) };
        high = { std::max(high.x, p.x), std::max(high.y, p.y) };
    }
    std::vector<Pixel> blended;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (!canvas.isGrass(x, y)) {
                continue;
            }
            bool line = false;
            int arcPixels = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Kind k = canvas.kind(x + dx, y + dy);
                    line = line || (k == Kind::Line && (dx == 0 || dy == 0));
                    arcPixels += k == Kind::Curve ? 1 : 0;
                }
            }
            // Two arc pixels around it: the pixel lies in the acute angle, not the obtuse one.
            if (line && arcPixels >= 2) {
                blended.push_back({ x, y });
            }
        }
    }
    for (const Pixel p : blended) {
        canvas.paint(p, SoftSage);
    }
}

bool nextToMarking(const Canvas &canvas, Pixel p)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Kind k = canvas.kind(p.x + dx, p.y + dy);
            if (k != Kind::Grass && k != Kind::Other) {
                return true;
            }
        }
    }
    return false;
}

void speckle(Canvas &canvas, SplitMix &random, Pixel p)
{
    if (canvas.isGrass(p.x, p.y) && !nextToMarking(canvas, p) && random.below(100) < 14) {
        canvas.paint(p, random.below(2) ? SpeckleDark : SpeckleBright);
    }
}

void paintSpeckle(Canvas &canvas, SplitMix &random)
{
    // Speckle keeps two pixels clear of each spot's centre, so the narrow centre spot has as
    // much clear grass around it as the penalty spots.
    for (const Pixel spot : { centreSpot, topPenaltySpot, bottomPenaltySpot }) {
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                if (std::abs(dx) <= 2 && std::abs(dy) <= 2) {
                    continue;
                }
                speckle(canvas, random, { spot.x + dx, spot.y + dy });
            }
        }
    }
    for (const Pixel corner : corners) {
        for (int dy = -9; dy <= 9; ++dy) {
            for (int dx = -9; dx <= 9; ++dx) {
                const Pixel p { corner.x + dx, corner.y + dy };
                const bool inside = p.x > leftTouchline && p.x < rightTouchline && p.y > topGoalLine
                    && p.y < bottomGoalLine;
                if (inside && dx * dx + dy * dy < 81) {
                    speckle(canvas, random, p);
                }
            }
        }
    }
}

struct Box
{
    int left;
    int top;
    int right;
    int bottom;

    bool contains(Pixel p) const
    {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
};

void fillShadow(Canvas &canvas, const std::vector<Pixel> &outline, const Box &clip, Tone tone)
{
    for (int y = clip.top; y <= clip.bottom; ++y) {
        for (int x = clip.left; x <= clip.right; ++x) {
            if (raster::insideConvex(outline, { x, y })) {
                canvas.paint({ x, y }, tone);
            }
        }
    }
}

void lineShadow(Canvas &canvas, Pixel a, Pixel b, const Box &clip)
{
    for (const Pixel p : raster::line(a, b)) {
        if (clip.contains(p)) {
            canvas.paint(p, ShadowDeep);
        }
    }
}

// The shadow a goal casts on the grass: its nets let some light through, its frame none.
// `foot` is where the back of the net meets the ground, `backBar` the ground under the back
// bar, and `cast` how far the top of the frame's shadow falls from the foot of the frame.
void paintGoalShadow(Canvas &canvas, int left, int right, int goalLine, int backBar, int foot,
                     Pixel cast, const Box &clip)
{
    const auto shifted = [cast](int x, int y) { return Pixel { x + cast.x, y + cast.y }; };
    const Pixel backBarShadowLeft = shifted(left, backBar);
    const Pixel backBarShadowRight = shifted(right, backBar);
    const Pixel barShadowLeft = shifted(left, goalLine);
    const Pixel barShadowRight = shifted(right, goalLine);
    const std::vector<std::vector<Pixel>> nets = {
        { { left, goalLine }, barShadowLeft, backBarShadowLeft, { left, foot } },
        { { right, goalLine }, barShadowRight, backBarShadowRight, { right, foot } },
        { barShadowLeft, barShadowRight, backBarShadowRight, backBarShadowLeft },
        { { left, foot }, { right, foot }, backBarShadowRight, backBarShadowLeft },
    };
    for (const auto &net : nets) {
        fillShadow(canvas, net, clip, ShadowLight);
    }
    lineShadow(canvas, { left, goalLine }, barShadowLeft, clip);
    lineShadow(canvas, { right, goalLine }, barShadowRight, clip);
    lineShadow(canvas, barShadowLeft, barShadowRight, clip);
    lineShadow(canvas, backBarShadowLeft, backBarShadowRight, clip);
    lineShadow(canvas, { left, foot }, backBarShadowLeft, clip);
    lineShadow(canvas, { right, foot }, backBarShadowRight, clip);
}

void paintGoalShadows(Canvas &canvas)
{
    paintGoalShadow(canvas, 222, 295, topGoalLine, 19, 15, { 18, 7 }, { 224, 15, 313, 31 });
    paintGoalShadow(canvas, 225, 298, bottomGoalLine, 669, 673, { 16, 10 }, { 227, 665, 314, 679 });
}

// The knots of a hanging net: every other pixel on every other row, alternate rows offset.
bool isMeshKnot(int x, int y)
{
    return y % 2 == 1 && (x + y / 2) % 2 == 0;
}

// The goal at the top is seen from the front: crossbar and posts with the netting behind them.
/// Both goals' posts: white from the crossbar down to the goal line, shaded outside, with black
/// inner edges below the crossbar.
void paintPosts(Canvas &canvas, int left, int right, int bar, int goalLine)
{
    for (int y = bar; y <= goalLine; ++y) {
        canvas.paint({ left, y }, White);
        canvas.paint({ left + 1, y }, White);
        canvas.paint({ right - 1, y }, White);
        canvas.paint({ right, y }, Grey204);
        if (y > bar) {
            canvas.paint({ left + 2, y }, Black);
            canvas.paint({ right - 2, y }, Black);
        }
    }
}

void paintTopGoal(Canvas &canvas)
{
    constexpr int left = 222;
    constexpr int right = 295;
    constexpr int bar = 6;
    constexpr int backBar = 1;
    constexpr int foot = 15;

    // The back net, seen through the mouth; deeper inside it lies in the roof's shade.
    for (int y = bar + 2; y <= foot; ++y) {
        const Tone tone = y < 10 ? Grey68 : y < 13 ? Grey95 : Grey122;
        for (int x = left + 3; x <= right - 3; ++x) {
            if (isMeshKnot(x, y)) {
                canvas.paint({ x, y }, tone);
            }
        }
    }
    // The netting lying on the ground inside the goal.
    for (int y = foot + 1; y < topGoalLine; ++y) {
        for (int x = left + 3; x <= right - 3; ++x) {
            if (isMeshKnot(x, y)) {
                canvas.paint({ x, y }, canvas.isShadow(x, y) ? Grey41 : Grey95);
            }
        }
    }
    // The roof, in full light.
    for (int y = backBar + 1; y < bar; ++y) {
        for (int x = left + 1; x < right; ++x) {
            if ((x + y) % 2 == 0) {
                canvas.paint({ x, y }, y < 4 ? Grey204 : Grey231);
            }
        }
    }
    for (int x = left; x <= right; ++x) {
        canvas.paint({ x, backBar }, Grey177);
        canvas.paint({ x, bar }, White);
    }
    for (int x = left + 2; x <= right - 2; ++x) {
        canvas.paint({ x, bar + 1 }, Black);
    }
    for (int y = backBar; y < bar; ++y) {
        canvas.paint({ left, y }, Grey231);
        canvas.paint({ right, y }, Grey149);
    }
    paintPosts(canvas, left, right, bar, topGoalLine);
}

// The goal at the bottom is seen from behind: the roof and the back net lie beyond the
// crossbar and between the posts.
void paintBottomGoal(Canvas &canvas)
{
    constexpr int left = 225;
    constexpr int right = 298;
    constexpr int bar = 646;
    constexpr int backBar = 651;
    constexpr int foot = 673;

    for (int x = left; x < right; ++x) {
        canvas.paint({ x, bar }, White);
        canvas.paint({ x, bar + 1 }, Black);
    }
    for (int y = bar + 2; y < backBar; ++y) {
        for (int x = left + 1; x < right; ++x) {
            if ((x + y) % 2 == 0) {
                canvas.paint({ x, y }, y < bar + 4 ? White : Grey231);
            }
        }
    }
    for (int x = left; x <= right; ++x) {
        canvas.paint({ x, backBar }, Grey204);
    }
    for (int y = backBar + 1; y <= foot; ++y) {
        const Tone tone = y < 658 ? Grey177 : y < 666 ? Grey149 : Grey122;
        for (int x = left + 1; x < right; ++x) {
            if (isMeshKnot(x, y)) {
                canvas.paint({ x, y }, tone);
            }
        }
        canvas.paint({ left, y }, y % 2 ? Grey231 : Grey177);
        canvas.paint({ right, y }, y % 2 ? Grey122 : Grey95);
    }
    // The posts stand clear of the net down to the goal line, made as the top goal's are.
    paintPosts(canvas, left, right, bar, bottomGoalLine);
}

// The goal line blends into the posts, and beside the bottom goal it lies in the net's shade.
void softenGoalLines(Canvas &canvas)
{
    canvas.paint({ 221, topGoalLine }, SoftSand);
    canvas.paint({ 224, bottomGoalLine }, SoftSand);
    for (int x = 299; x <= 301; ++x) {
        canvas.paint({ x, bottomGoalLine }, SoftSage);
    }
}

void paintCornerFlag(Canvas &canvas, Pixel corner)
{
    constexpr int height = 8;
    // Shadow first: the pole stands on it.
    for (const Pixel p : raster::line(corner, { corner.x + height, corner.y + 3 })) {
        canvas.paint(p, FlagShadow);
    }
    for (const Pixel p : { Pixel { 4, 2 }, Pixel { 5, 2 }, Pixel { 6, 2 }, Pixel { 5, 3 } }) {
        canvas.paint({ corner.x + p.x, corner.y + p.y }, FlagShadow);
    }
    for (int dy = 0; dy < height; ++dy) {
        canvas.paint({ corner.x, corner.y - dy }, dy >= height - 2 ? PoleHighlight : PoleBrown);
    }
    const int top = corner.y - height + 1;
    const struct
    {
        int dx;
        int dy;
        Tone tone;
    } pennant[] = {
        { -4, 0, PennantRed }, { -3, 0, PennantRed },  { -2, 0, PennantRed },
        { -1, 0, PennantMid }, { -3, 1, PennantMid },  { -2, 1, PennantRed },
        { -1, 1, PennantMid }, { -1, 2, PennantDark }, { -2, 2, PennantDark },
    };
    for (const auto &[dx, dy, tone] : pennant) {
        canvas.paint({ corner.x + dx, top + dy }, tone);
    }
}

} // namespace

IndexedImage drawPitch()
{
    Canvas canvas;
    SplitMix random(0x7ac71e5u);
    paintGrass(canvas, random);
    paintGoalShadows(canvas);
    paintLines(canvas);
    for (const auto &arc : paintCurves(canvas)) {
        softenJunctions(canvas, arc);
    }
    paintSpots(canvas);
    paintSpeckle(canvas, random);
    paintTopGoal(canvas);
    paintBottomGoal(canvas);
    softenGoalLines(canvas);
    for (const Pixel corner : corners) {
        paintCornerFlag(canvas, corner);
    }
    return canvas.image;
}
