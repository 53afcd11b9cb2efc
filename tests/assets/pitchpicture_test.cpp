/*
 * Checks the committed pitch.gif against the picture it should hold. The checks cover the GIF89a
 * header and a size equal to the tactics pitch dimensions, the exact palette in use, and where the
 * lines, spots, arcs, goals, shadows, corner flags and speckle lie. They also cover the
 * checkerboard and mottle of the grass. The image is decoded once and read through at(), which
 * forces full alpha so palette pixels compare equal to qRgb constants. Many checks scan a window
 * with boundsWithin and compare the smallest box around the pixels a predicate accepts with an
 * expected box.
 */
#include "tactics/pitchgeometry.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// These are the palette colours the checks name; any other colour in the picture must be a grey.
const QRgb white = qRgb(255, 255, 255);
const QRgb grassYellow = qRgb(148, 148, 0);
const QRgb grassMid = qRgb(115, 148, 0);
const QRgb grassDeep = qRgb(99, 148, 0);
const QRgb softSand = qRgb(198, 189, 140);
const QRgb softSage = qRgb(181, 198, 156);
const QRgb speckleDark = qRgb(123, 132, 0);
const QRgb speckleBright = qRgb(132, 173, 41);
const QRgb shadowDeep = qRgb(57, 90, 0);
const QRgb shadowLight = qRgb(74, 107, 0);
const QRgb poleBrown = qRgb(99, 33, 0);
const QRgb poleHighlight = qRgb(181, 66, 0);
const QRgb flagShadow = qRgb(0, 33, 0);
const QRgb black = qRgb(0, 0, 0);

QString picturePath()
{
    return QStringLiteral(ASSETS_DIR "/pitch.gif");
}

const QImage &picture()
{
    // The function-local static is decoded on first use and shared by all tests. If decoding
    // fails, the image is null, which the header test asserts against.
    static const QImage image = QImageReader(picturePath()).read();
    return image;
}

QRgb at(int x, int y)
{
    // Setting the alpha byte to 255 makes a pixel compare equal to the opaque value qRgb builds
    // for the same colour.
    return picture().pixel(x, y) | 0xff000000u;
}

bool isGrass(QRgb c)
{
    return c == grassYellow || c == grassMid || c == grassDeep;
}

bool isGrey(QRgb c)
{
    // Black and white fall outside the 41 to 231 range, so they never count as greys. This keeps
    // the grey set disjoint from the named colours.
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 41 && qRed(c) <= 231;
}

bool isMarking(QRgb c)
{
    // The two soft tones are the marking white dimmed where a shadow or a crossing falls on a
    // line.
    return c == white || c == softSand || c == softSage;
}

// One point, or a list of them.
struct Points : std::vector<tactics::Point>
{
    // Lets a case give one point as two coordinates, or several points as a braced list.
    Points(int x, int y)
        : vector { { x, y } }
    {
    }
    Points(std::initializer_list<tactics::Point> points)
        : vector(points)
    {
    }
};

struct Box
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Equality and the stream operator below let EXPECT_EQ compare boxes and print both on
    // failure.
    friend bool operator==(const Box &, const Box &) = default;
};

std::ostream &operator<<(std::ostream &out, const Box &box)
{
    return out << "x " << box.left << " to " << box.right << ", y " << box.top << " to "
               << box.bottom;
}

// The smallest box around the pixels inside `window` that pass `wanted`; empty when none.
template<typename Predicate>
Box boundsWithin(const Box &window, Predicate wanted)
{
    // Starting left and top far past the picture and right and bottom at -1 means the first hit
    // sets all four edges. A box still holding these values means nothing matched, which is what
    // the goals test expects outside its windows.
    Box found { 1 << 20, 1 << 20, -1, -1 };
    for (int y = window.top; y <= window.bottom; ++y) {
        for (int x = window.left; x <= window.right; ++x) {
            // The predicate also gets the coordinates, so callers can leave out whole rows or
            // columns that belong to straight lines. Window edges are inclusive.
            if (wanted(at(x, y), x, y)) {
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x);
                found.bottom = std::max(found.bottom, y);
            }
        }
    }
    return found;
}

} // namespace

TEST(PitchPicture, IsA256ColourGif89aOfTheClientAreasSize)
{
    QFile file(picturePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(13);
    ASSERT_EQ(header.size(), 13);
    EXPECT_EQ(header.left(6), QByteArray("GIF89a"));
    // The logical screen width is stored little-endian in bytes 6 and 7, and the height in bytes 8
    // and 9.
    EXPECT_EQ(static_cast<quint8>(header[6]) | static_cast<quint8>(header[7]) << 8, 520);
    EXPECT_EQ(static_cast<quint8>(header[8]) | static_cast<quint8>(header[9]) << 8, 682);
    const auto packed = static_cast<quint8>(header[10]);
    // Bit 7 of the packed byte flags a global colour table. Its low three bits n give 2 << n
    // entries, so 256 entries needs n = 7.
    EXPECT_TRUE(packed & 0x80) << "no global colour table";
    EXPECT_EQ(2 << (packed & 0x07), 256) << "global colour table size";

    ASSERT_FALSE(picture().isNull());
    // The picture must be exactly the size the tactics code uses for the pitch.
    EXPECT_EQ(picture().width(), tactics::pitchWidth);
    EXPECT_EQ(picture().height(), tactics::pitchHeight);
}

TEST(PitchPicture, UsesExactly25OfTheNamedColours)
{
    // These 17 colours are named. Since 25 are used, the remaining 8 must be greys.
    const std::set<QRgb> named
        = { white,           grassYellow,    grassMid,      grassDeep,  softSand,
            softSage,        speckleDark,    speckleBright, shadowDeep, shadowLight,
            poleBrown,       poleHighlight,  flagShadow,    black,      qRgb(255, 0, 0),
            qRgb(206, 0, 0), qRgb(99, 0, 33) };
    std::set<QRgb> used;
    for (int y = 0; y < picture().height(); ++y) {
        for (int x = 0; x < picture().width(); ++x) {
            used.insert(at(x, y));
        }
    }
    EXPECT_EQ(used.size(), 25u);
    int greys = 0;
    for (const QRgb c : used) {
        EXPECT_TRUE(named.contains(c) || isGrey(c))
            << "unnamed colour " << qRed(c) << "," << qGreen(c) << "," << qBlue(c);
        greys += isGrey(c) ? 1 : 0;
    }
    // Both ends of the grey range must appear in the picture.
    EXPECT_TRUE(used.contains(qRgb(41, 41, 41)) && used.contains(qRgb(231, 231, 231)));
    // Every used colour is either named or grey and the two sets cannot overlap, so this sum
    // reaching 25 proves every named colour is used.
    EXPECT_EQ(greys + named.size(), 25u) << "every named colour is used";
}

TEST(PitchPicture, MarkingsAreWhiteWithGrassJustOffThem)
{
    const struct
    {
        const char *marking;
        // Pixels that must be exactly white, not a soft tone.
        Points on;
        // Neighbours that must be one of the three grass greens. Together with the on pixels, this
        // pins a line's width and position, and a shifted line would turn one neighbour white.
        std::vector<tactics::Point> off;
    } cases[] = {
        { "left touchline", { 4, 200 }, { { 3, 200 }, { 5, 200 } } },
        { "right touchline", { 515, 500 }, { { 514, 500 }, { 516, 500 } } },
        { "top goal line", { 150, 24 }, { { 150, 23 }, { 150, 25 } } },
        { "bottom goal line", { 480, 664 }, { { 480, 663 }, { 480, 665 } } },
        { "halfway line", { 100, 344 }, { { 100, 343 }, { 100, 345 } } },
        { "centre circle, top", { 260, 295 }, { { 260, 294 }, { 260, 296 } } },
        { "centre circle, bottom", { 260, 393 }, { { 260, 392 }, { 260, 394 } } },
        { "top penalty area, left side", { 117, 60 }, { { 116, 60 }, { 118, 60 } } },
        { "top penalty area, right side", { 403, 60 }, { { 402, 60 }, { 404, 60 } } },
        { "top penalty area, front", { 160, 111 }, { { 160, 110 }, { 160, 112 } } },
        { "bottom penalty area, left side", { 118, 620 }, { { 117, 620 }, { 119, 620 } } },
        { "bottom penalty area, right side", { 403, 620 }, { { 402, 620 }, { 404, 620 } } },
        { "bottom penalty area, front", { 160, 577 }, { { 160, 576 }, { 160, 578 } } },
        { "top goal area, left side", { 195, 40 }, { { 194, 40 }, { 196, 40 } } },
        { "top goal area, right side", { 320, 40 }, { { 319, 40 }, { 321, 40 } } },
        { "top goal area, front", { 250, 53 }, { { 250, 52 }, { 250, 54 } } },
        { "bottom goal area, left side", { 198, 650 }, { { 197, 650 }, { 199, 650 } } },
        { "bottom goal area, right side", { 323, 650 }, { { 322, 650 }, { 324, 650 } } },
        { "bottom goal area, front", { 250, 635 }, { { 250, 634 }, { 250, 636 } } },
        { "centre spot", { 260, 343 }, { { 260, 342 }, { 259, 343 }, { 261, 343 } } },
        { "centre spot, below the line",
          { 260, 345 },
          { { 260, 346 }, { 259, 345 }, { 261, 345 } } },
        { "top penalty spot", { 258, 82 }, { { 258, 80 }, { 258, 84 }, { 256, 82 }, { 260, 82 } } },
        { "top penalty spot, edges", { { 257, 82 }, { 258, 81 } }, {} },
        { "bottom penalty spot",
          { 261, 606 },
          { { 261, 604 }, { 261, 608 }, { 259, 606 }, { 263, 606 } } },
        { "bottom penalty spot, edges", { { 262, 606 }, { 261, 607 } }, {} },
        { "top distance mark, left",
          { { 69, 22 }, { 69, 23 } },
          { { 69, 21 }, { 68, 22 }, { 70, 23 } } },
        { "top distance mark, right",
          { { 451, 22 }, { 451, 23 } },
          { { 451, 21 }, { 450, 22 }, { 452, 23 } } },
        { "bottom distance mark, left",
          { { 68, 666 }, { 68, 665 } },
          { { 68, 667 }, { 67, 665 }, { 69, 666 } } },
        { "bottom distance mark, right",
          { { 451, 666 }, { 451, 665 } },
          { { 451, 667 }, { 450, 665 }, { 452, 666 } } },
        { "left distance mark, top",
          { { 2, 90 }, { 3, 90 } },
          { { 1, 90 }, { 2, 89 }, { 3, 91 } } },
        { "left distance mark, bottom",
          { { 2, 598 }, { 3, 598 } },
          { { 1, 598 }, { 2, 597 }, { 3, 599 } } },
        { "right distance mark, top",
          { { 517, 90 }, { 516, 90 } },
          { { 518, 90 }, { 517, 89 }, { 516, 91 } } },
        { "right distance mark, bottom",
          { { 517, 598 }, { 516, 598 } },
          { { 518, 598 }, { 517, 597 }, { 516, 599 } } },
    };
    // For example, the left touchline needs x 4 white with x 3 and x 5 grass at y 200. Cases with
    // an empty off list check whiteness only.
    for (const auto &[marking, on, off] : cases) {
        for (const auto &p : on) {
            EXPECT_EQ(at(p.x, p.y), white) << marking << " at " << p.x << "," << p.y;
        }
        for (const auto &p : off) {
            EXPECT_TRUE(isGrass(at(p.x, p.y)))
                << "beside " << marking << " at " << p.x << "," << p.y;
        }
    }
}

TEST(PitchPicture, SpotsAreWholeWhiteAndNothingAroundThemLooksLikeThem)
{
    // Within a few pixels of a spot only the spot itself is in a marking tone; the halfway line
    // row is left out, as the centre spot lies across it.
    const auto spotPixel = [](QRgb c, int, int y) { return isMarking(c) && y != 344; };
    const struct
    {
        const char *spot;
        Box spotBox;
    } cases[] = {
        { "centre spot", { 260, 343, 260, 345 } },
        { "top penalty spot", { 257, 81, 259, 83 } },
        { "bottom penalty spot", { 260, 605, 262, 607 } },
    };
    for (const auto &[spot, box] : cases) {
        // The window reaches five pixels each way from the box centre. For the top penalty spot,
        // the box 257–259 by 81–83 gives centre (258,82) and window 253–263 by 77–87. The bounds
        // must equal the box itself, so no other marking tone lies nearby.
        const int cx = (box.left + box.right) / 2;
        const int cy = (box.top + box.bottom) / 2;
        EXPECT_EQ(boundsWithin({ cx - 5, cy - 5, cx + 5, cy + 5 }, spotPixel), box) << spot;
        // Every pixel of the spot box must be pure white, with no holes or soft tones.
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                EXPECT_EQ(at(x, y), white) << spot << " at " << x << "," << y;
            }
        }
    }
}

TEST(PitchPicture, ArcsSpanTheirBoxes)
{
    // Each window holds one arc and the straight lines it meets; rows and columns that are
    // wholly lines are left out by the predicate.
    const auto arcPixel = [](QRgb c, int x, int y) {
        // The excluded rows are 344, 111, 577, 24 and 664, and the excluded columns are 4 and 515,
        // plus the centre spot's column. The bounds then come from arc pixels only, which is why
        // the top penalty arc's expected top is 112, just below row 111.
        const bool onLine = y == 344 || y == 111 || y == 577 || y == 24 || y == 664 || x == 4
            || x == 515 || (x == 260 && y >= 343 && y <= 345);
        return isMarking(c) && !onLine;
    };
    const struct
    {
        const char *arc;
        // The window holds one arc. The expected box is that arc's extent with the excluded lines
        // removed.
        Box window;
        Box expected;
    } cases[] = {
        { "centre circle", { 150, 250, 370, 440 }, { 196, 295, 324, 393 } },
        { "top penalty arc", { 150, 112, 370, 160 }, { 207, 112, 309, 132 } },
        { "bottom penalty arc", { 150, 520, 370, 576 }, { 208, 556, 312, 576 } },
        { "top-left corner arc", { 5, 25, 30, 50 }, { 5, 25, 14, 34 } },
        { "top-right corner arc", { 490, 25, 514, 50 }, { 505, 25, 514, 34 } },
        { "bottom-left corner arc", { 5, 640, 30, 663 }, { 5, 654, 14, 663 } },
        { "bottom-right corner arc", { 490, 640, 514, 663 }, { 505, 654, 514, 663 } },
    };
    for (const auto &[arc, window, expected] : cases) {
        EXPECT_EQ(boundsWithin(window, arcPixel), expected) << arc;
    }
}

TEST(PitchPicture, CentreSpotLiesInTheCentreAreaOnTheMiddleMarkerColumn)
{
    // The spot is the column inside the centre circle where the halfway line thickens.
    std::vector<int> columns;
    // The halfway line is one row thick, so a column white in the rows above and below it must
    // belong to the spot. Exactly one such column may exist between x 200 and 319.
    for (int x = 200; x < 320; ++x) {
        if (at(x, 343) == white && at(x, 344) == white && at(x, 345) == white) {
            columns.push_back(x);
        }
    }
    ASSERT_EQ(columns.size(), 1u);
    const tactics::Point spot { columns.front(), 344 };
    EXPECT_TRUE(tactics::AreaRect(18).contains(spot));
    // Each of the sixteen codes must have a marker origin, and that marker's horizontal centre,
    // origin plus half of markerSize, must fall on the spot's column.
    for (int code = 0x70; code <= 0x7f; ++code) {
        const auto origin = tactics::MarkerOrigin(static_cast<tactics::CellCode>(code));
        ASSERT_TRUE(origin.has_value());
        EXPECT_EQ(origin->x + tactics::markerSize / 2, spot.x) << "code " << code;
    }
}

TEST(PitchPicture, GrassIsACheckerboardWithALightSquareOnTheCentreSpot)
{
    // A light square is mostly the yellow green, a dark one the middle green. The strips lie
    // just inside square edges, so a shifted edge swaps their tones.
    const struct
    {
        // The strips sit in pairs just inside and just outside a square edge. Moving that edge by
        // a pixel or two would put a strip in the neighbouring square and swap its tone.
        Box strip;
        bool light;
    } cases[] = {
        { { 243, 327, 276, 358 }, true }, // under the centre spot
        { { 243, 327, 244, 358 }, true },  { { 275, 327, 276, 358 }, true },
        { { 277, 327, 278, 358 }, false }, { { 241, 327, 242, 358 }, false },
        { { 243, 325, 276, 326 }, false }, { { 243, 359, 276, 360 }, false },
        { { 19, 7, 50, 38 }, false }, // the top-left corner of the picture
        { { 0, 0, 18, 6 }, false },        { { 0, 7, 18, 38 }, true },
        { { 469, 327, 500, 358 }, false }, // right half, edges 2 pixels further right
        { { 501, 327, 519, 358 }, true },  { { 499, 359, 500, 390 }, true },
        { { 501, 359, 502, 390 }, false }, { { 211, 647, 242, 678 }, false },
        { { 179, 647, 210, 678 }, true },
    };
    for (const auto &[strip, light] : cases) {
        int grass = 0;
        int yellow = 0;
        int mid = 0;
        for (int y = strip.top; y <= strip.bottom; ++y) {
            for (int x = strip.left; x <= strip.right; ++x) {
                const QRgb c = at(x, y);
                grass += isGrass(c) ? 1 : 0;
                yellow += c == grassYellow ? 1 : 0;
                mid += c == grassMid ? 1 : 0;
            }
        }
        // Markings are left out of the count, and at least 31 grass pixels must remain so the
        // shares are not drawn from a handful of pixels. A 2 by 32 strip has 64 pixels.
        ASSERT_GT(grass, 30) << strip;
        const double yellowShare = double(yellow) / grass;
        const double midShare = double(mid) / grass;
        if (light) {
            EXPECT_GT(yellowShare, 0.45) << strip;
            EXPECT_LT(midShare, 0.3) << strip;
        } else {
            EXPECT_LT(yellowShare, 0.3) << strip;
            EXPECT_GT(midShare, 0.45) << strip;
        }
    }
}

TEST(PitchPicture, SquaresMottleTheThreeGreensInTheirShares)
{
    // Whole squares in open grass, light and dark, away from every marking.
    const struct
    {
        Box square;
        double yellow;
        double mid;
        double deep;
    } cases[] = {
        { { 115, 199, 146, 230 }, 0.58, 0.17, 0.25 }, { { 147, 231, 178, 262 }, 0.58, 0.17, 0.25 },
        { { 373, 391, 404, 422 }, 0.58, 0.17, 0.25 }, { { 147, 199, 178, 230 }, 0.14, 0.62, 0.24 },
        { { 115, 231, 146, 262 }, 0.14, 0.62, 0.24 }, { { 341, 391, 372, 422 }, 0.14, 0.62, 0.24 },
    };
    for (const auto &[square, yellow, mid, deep] : cases) {
        int counts[3] = {};
        for (int y = square.top; y <= square.bottom; ++y) {
            for (int x = square.left; x <= square.right; ++x) {
                const QRgb c = at(x, y);
                // Every pixel must be grass, which proves the square touches no marking, goal or
                // speckle.
                ASSERT_TRUE(isGrass(c)) << x << "," << y;
                // Slot 0 counts yellow, slot 1 mid and slot 2 deep; grass that is neither of the
                // first two is deep.
                counts[c == grassYellow ? 0 : c == grassMid ? 1 : 2]++;
            }
        }
        // Each square is 32 by 32. With a tolerance of 0.04, a share of 0.58 allows 553 to 634 of
        // the 1024 pixels.
        const double total = 32 * 32;
        EXPECT_NEAR(counts[0] / total, yellow, 0.04) << square;
        EXPECT_NEAR(counts[1] / total, mid, 0.04) << square;
        EXPECT_NEAR(counts[2] / total, deep, 0.04) << square;
    }
}

TEST(PitchPicture, GoalsAndTheirShadowsKeepToTheirBoxes)
{
    // A goal is drawn in black and greys, and its shadow in the two shadow greens.
    const auto goalPixel = [](QRgb c, int, int) { return c == black || isGrey(c); };
    const auto shadowPixel = [](QRgb c, int, int) { return c == shadowDeep || c == shadowLight; };
    const struct
    {
        const char *what;
        Box window;
        Box expected;
        // Captureless lambdas convert to plain function pointers, so both predicates can sit in
        // one array.
        bool (*wanted)(QRgb, int, int);
    } cases[] = {
        { "top goal", { 150, 0, 370, 60 }, { 222, 1, 295, 24 }, goalPixel },
        { "bottom goal", { 150, 620, 370, 681 }, { 225, 646, 298, 673 }, goalPixel },
        { "top goal's shadow", { 150, 0, 370, 60 }, { 224, 15, 313, 31 }, shadowPixel },
        { "bottom goal's shadow", { 150, 620, 370, 681 }, { 227, 665, 314, 679 }, shadowPixel },
    };
    for (const auto &[what, window, expected, wanted] : cases) {
        EXPECT_EQ(boundsWithin(window, wanted), expected) << what;
    }
    // Nothing of either elsewhere.
    const auto anywhere = [&](QRgb c, int x, int y) {
        // Pixels inside either goal's window are skipped. Anywhere else, a goal or shadow colour
        // would widen the box away from the sentinel.
        return (goalPixel(c, x, y) || shadowPixel(c, x, y))
            && !(x >= 150 && x <= 370 && (y <= 60 || y >= 620));
    };
    EXPECT_EQ(boundsWithin({ 0, 0, 519, 681 }, anywhere), (Box { 1 << 20, 1 << 20, -1, -1 }));

    // The crossbars are white but for their right ends, in the posts' shade.
    for (int x = 222; x < 295; ++x) {
        EXPECT_EQ(at(x, 6), white) << "top crossbar at x " << x;
    }
    for (int x = 225; x < 298; ++x) {
        EXPECT_EQ(at(x, 646), white) << "bottom crossbar at x " << x;
    }
    // The top goal's shadow dims the goal line beside the goal.
    EXPECT_EQ(at(300, 24), softSage);
    EXPECT_EQ(at(320, 24), white);
}

TEST(PitchPicture, GoalPostsAreWhiteFromTheCrossbarToTheGoalLine)
{
    // Both goals' posts alike: two white columns on the left, one on the right beside a shaded
    // outer column, and a black inner edge along each below the crossbar.
    const struct
    {
        const char *goal;
        int bar;
        int goalLine;
        int left;
        int right;
    } cases[] = {
        { "top goal", 6, 24, 222, 295 },
        { "bottom goal", 646, 664, 225, 298 },
    };
    for (const auto &[goal, bar, goalLine, left, right] : cases) {
        // Rows run from the crossbar to the goal line inclusive.
        for (int y = bar; y <= goalLine; ++y) {
            for (const int x : { left, left + 1, right - 1 }) {
                EXPECT_EQ(at(x, y), white) << goal << " post at " << x << "," << y;
            }
            EXPECT_TRUE(isGrey(at(right, y))) << goal << " post's shade at " << right << "," << y;
            // On the crossbar row the inner columns are white bar, so the black edge is checked
            // only below it.
            if (y > bar) {
                for (const int x : { left + 2, right - 2 }) {
                    EXPECT_EQ(at(x, y), black) << goal << " inner edge at " << x << "," << y;
                }
            }
        }
        // Below the crossbar, the row is black across the goal mouth between the two inner edges.
        for (int x = left + 2; x <= right - 2; ++x) {
            EXPECT_EQ(at(x, bar + 1), black) << goal << " crossbar's inner edge at " << x;
        }
    }
}

TEST(PitchPicture, CornerFlagsStandOnTheCornerPoints)
{
    // The corners are where the touchlines at x 4 and 515 meet the goal lines at y 24 and 664, the
    // same lines checked in the markings test.
    for (const tactics::Point corner : { tactics::Point { 4, 24 }, tactics::Point { 515, 24 },
                                         tactics::Point { 4, 664 }, tactics::Point { 515, 664 } }) {
        // The pole covers the corner point and the seven pixels above it. The check after the loop
        // ensures the pole ends there.
        for (int dy = 0; dy < 8; ++dy) {
            const QRgb c = at(corner.x, corner.y - dy);
            EXPECT_TRUE(c == poleBrown || c == poleHighlight)
                << "pole at " << corner.x << "," << corner.y - dy;
        }
        EXPECT_FALSE(at(corner.x, corner.y - 8) == poleBrown
                     || at(corner.x, corner.y - 8) == poleHighlight);
        // Every pennant is two pixels left of the pole and seven up, and every shadow is two right
        // and one down, whichever corner the flag stands on.
        EXPECT_EQ(at(corner.x - 2, corner.y - 7), qRgb(255, 0, 0)) << "pennant";
        EXPECT_EQ(at(corner.x + 2, corner.y + 1), flagShadow) << "shadow";
    }
}

TEST(PitchPicture, SpeckleOnlyInsideCornerArcsAndAboutTheSpots)
{
    // These are the three spots and the four corner points.
    const tactics::Point near[] = { { 260, 344 }, { 258, 82 }, { 261, 606 }, { 4, 24 },
                                    { 515, 24 },  { 4, 664 },  { 515, 664 } };
    std::vector<int> speckled(std::size(near));
    for (int y = 0; y < picture().height(); ++y) {
        for (int x = 0; x < picture().width(); ++x) {
            const QRgb c = at(x, y);
            if (c != speckleDark && c != speckleBright) {
                continue;
            }
            const auto nearest
                = std::find_if(std::begin(near), std::end(near),
                               [&](tactics::Point p) { return std::hypot(x - p.x, y - p.y) < 10; });
            ASSERT_NE(nearest, std::end(near)) << "speckle at " << x << "," << y;
            ++speckled[static_cast<std::size_t>(nearest - std::begin(near))];
        }
    }
    for (std::size_t i = 0; i < speckled.size(); ++i) {
        EXPECT_GT(speckled[i], 0) << "no speckle about " << near[i].x << "," << near[i].y;
        // Each point must have between 1 and 29 speckle pixels near it.
        EXPECT_LT(speckled[i], 30) << "speckle about " << near[i].x << "," << near[i].y;
    }
}

TEST(PitchPicture, LinesSoftenWhereTheCentreCircleCrossesThem)
{
    // Columns 196 and 324 are the centre circle's left and right extremes from the arc test. The
    // circle meets the halfway line, row 344, at these columns, so at least one soft tone must lie
    // within two pixels of each crossing.
    for (const int x : { 196, 324 }) {
        int soft = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QRgb c = at(x + dx, 344 + dy);
                soft += c == softSand || c == softSage ? 1 : 0;
            }
        }
        EXPECT_GT(soft, 0) << "crossing at x " << x;
    }
}
