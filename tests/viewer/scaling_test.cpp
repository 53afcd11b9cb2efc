#include "tests/support/viewerdriver.h"
#include "tests/support/windowpixels.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

/// The runs of `colour` along a line of device pixels, as (first, length) pairs.
QList<QPair<int, int>> runsOf(const QImage &image, const QColor &colour, QPoint from, QPoint step,
                              int count)
{
    QList<QPair<int, int>> runs;
    QPoint p = from;
    for (int i = 0; i < count; ++i, p += step) {
        const bool on = image.rect().contains(p) && image.pixelColor(p) == colour;
        if (on && (runs.isEmpty() || runs.last().first + runs.last().second != i)) {
            runs.append({ i, 1 });
        } else if (on) {
            ++runs.last().second;
        }
    }
    return runs;
}

QString described(const QList<QPair<int, int>> &runs)
{
    QStringList parts;
    for (const auto &[first, length] : runs) {
        parts.append(u"%1+%2"_s.arg(first).arg(length));
    }
    return parts.join(u' ');
}

/// What the window shows: its pixels as its last repaints left them, the pitch's top-left
/// corner in them, and the window's device pixels to a pixel.
struct Shown
{
    QImage image;
    QPointF pitch;
    qreal ratio = 1;
};

/// The pitch drawn whole, as a grab draws it.
Shown drawnWhole(Form1 &form)
{
    return { form.pitch()->grab().toImage(), {}, form.devicePixelRatio() };
}

/// The window as its partial repaints left it: only the regions that the moves asked for
/// were painted again, each clipped to what the window system covers of it.
Shown leftByRepaints(Form1 &form)
{
    const qreal ratio = form.devicePixelRatio();
    return { windowPixels(&form), QPointF(form.pitch()->mapTo(&form, QPoint(0, 0))) * ratio,
             ratio };
}

/// What is wrong with the frame standing on `frame`, or nothing.
QString frameFault(const Shown &shown, const QRect &frame)
{
    const QImage &image = shown.image;
    const qreal ratio = shown.ratio;
    const auto device = [&](qreal x, qreal y) { return shown.pitch + QPointF(x, y) * ratio; };
    // Across the middle of the frame, and down it, from outside it on either side.
    const int x0 = qFloor(device(frame.left(), 0).x()) - 4;
    const int y0 = qFloor(device(0, frame.top()).y()) - 4;
    const int across = qCeil(frame.width() * ratio) + 8;
    const int down = qCeil(frame.height() * ratio) + 8;
    const QPointF middle = device(frame.center().x(), frame.center().y());
    const auto horizontal = runsOf(image, blue, { x0, int(middle.y()) }, { 1, 0 }, across);
    const auto vertical = runsOf(image, blue, { int(middle.x()), y0 }, { 0, 1 }, down);
    const QString seen = u"across %1, down %2"_s.arg(described(horizontal), described(vertical));
    if (horizontal.size() != 2 || vertical.size() != 2) {
        return seen;
    }
    const int width = horizontal[0].second;
    if (width < 1 || horizontal[1].second != width || vertical[0].second != width
        || vertical[1].second != width) {
        return seen;
    }
    // The edges lie on the frame's outline: its outer edges within a device pixel of it.
    const QPointF outerFrom = device(frame.left(), frame.top());
    const QPointF outerTo = device(frame.left() + 100, frame.top() + 90);
    if (qAbs(x0 + horizontal[0].first - outerFrom.x()) > 1
        || qAbs(x0 + horizontal[1].first + width - outerTo.x()) > 1
        || qAbs(y0 + vertical[0].first - outerFrom.y()) > 1
        || qAbs(y0 + vertical[1].first + width - outerTo.y()) > 1) {
        return seen;
    }
    // Nothing blue off the frame.
    const QRectF pitch(shown.pitch, QSizeF(520, 682) * ratio);
    int stray = 0;
    for (int y = qCeil(pitch.top()); y < qFloor(pitch.bottom()); ++y) {
        for (int x = qCeil(pitch.left()); x < qFloor(pitch.right()); ++x) {
            const QPointF at = (QPointF(x + 0.5, y + 0.5) - shown.pitch) / ratio;
            stray += image.pixelColor(x, y) == blue
                && !QRectF(frame).adjusted(-1, -1, 1, 1).contains(at);
        }
    }
    return stray ? u"%1 blue pixels off the frame"_s.arg(stray) : QString();
}

/// What is wrong with the marker standing at `origin`, or nothing.
QString markerFault(const Shown &shown, QPoint origin, const QColor &outline)
{
    const QImage &image = shown.image;
    const qreal ratio = shown.ratio;
    const QPointF corner = shown.pitch + QPointF(origin) * ratio;
    const int x0 = qFloor(corner.x());
    const int y0 = qFloor(corner.y());
    const int size = qCeil(17 * ratio) + 1;
    // The middle row and column of device pixels of the marker.
    const int middleX = x0 + qFloor(8.5 * ratio), middleY = y0 + qFloor(8.5 * ratio);
    const auto horizontal = runsOf(image, outline, { x0 - 1, middleY }, { 1, 0 }, size + 1);
    const auto vertical = runsOf(image, outline, { middleX, y0 - 1 }, { 0, 1 }, size + 1);
    const QString seen = u"across %1, down %2"_s.arg(described(horizontal), described(vertical));
    if (horizontal.size() != 2 || vertical.size() != 2) {
        return seen;
    }
    const int width = horizontal[0].second;
    if (width < 1 || horizontal[1].second != width || vertical[0].second != width
        || vertical[1].second != width) {
        return seen;
    }
    // Red between the outlines, and the marker as wide as it is high.
    if (horizontal[1].first + width - horizontal[0].first
        != vertical[1].first + width - vertical[0].first) {
        return u"not round: "_s + seen;
    }
    if (image.pixelColor(middleX, middleY) != red
        || runsOf(image, red, { x0 - 1, middleY }, { 1, 0 }, size + 1).size() != 1) {
        return u"not red inside: "_s + seen;
    }
    return {};
}

} // namespace

/// At whatever scale the desktop asks for (QT_SCALE_FACTOR, set per run), every edge of the
/// frame and of each marker shows, and the edges are equally wide: drawn whole, and as the
/// window's partial repaints leave them when the items move.
class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameEdges_data();
    void frameEdges();
    void markerOutline_data();
    void markerOutline();

private:
    qreal ratio = 1;
};

void ScalingTest::initTestCase()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ratio = form.devicePixelRatio();
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(ratio, asked.isEmpty() ? 1.0 : asked.toDouble());
}

void ScalingTest::frameEdges_data()
{
    QTest::addColumn<QList<int>>("areas");
    QTest::newRow("area 35") << QList<int> { 35 };
    QTest::newRow("area 1") << QList<int> { 1 };
    QTest::newRow("area 11") << QList<int> { 11 };
    QTest::newRow("area 18, from area 17") << QList<int> { 17, 18 };
    QTest::newRow("area 23, from 28 above") << QList<int> { 28, 23 };
    QTest::newRow("area 12, from 11 beside") << QList<int> { 11, 12 };
    QTest::newRow("area 7, from 13 across") << QList<int> { 13, 7 };
    QTest::newRow("areas 31 to 35 in turn") << QList<int> { 31, 32, 33, 34, 35 };
}

void ScalingTest::frameEdges()
{
    QFETCH(QList<int>, areas);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    leftByRepaints(form);
    for (const int area : areas) {
        form.pitch()->moveFrame(form.pitch()->Label1(area).topLeft());
        leftByRepaints(form);
    }
    const QRect frame(form.pitch()->items().Shape2, QSize(100, 90));
    QCOMPARE(frame.topLeft(), form.pitch()->Label1(areas.last()).topLeft());

    const QString whole = frameFault(drawnWhole(form), frame);
    QVERIFY2(whole.isEmpty(), qPrintable(u"drawn whole: "_s + whole));
    const QString repainted = frameFault(leftByRepaints(form), frame);
    QVERIFY2(repainted.isEmpty(), qPrintable(u"after the moves: "_s + repainted));
}

void ScalingTest::markerOutline_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("lowest and rightmost") << QPoint(476, 624);
    QTest::newRow("a middle cell") << QPoint(252, 304);
    QTest::newRow("an odd place") << QPoint(101, 203);
    QTest::newRow("a cell of area 18") << QPoint(220, 384);
}

void ScalingTest::markerOutline()
{
    QFETCH(QPoint, origin);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    leftByRepaints(form);
    // By way of another place, so that the last move uncovers one place and covers another.
    const QPoint before(origin.x() < 260 ? origin.x() + 32 : origin.x() - 32,
                        origin.y() < 340 ? origin.y() + 45 : origin.y() - 45);
    form.pitch()->movePlayer(4, before);
    leftByRepaints(form);
    form.pitch()->movePlayer(4, origin);
    const QColor outline = form.palette().color(QPalette::WindowText);

    const QString whole = markerFault(drawnWhole(form), origin, outline);
    QVERIFY2(whole.isEmpty(), qPrintable(u"drawn whole: "_s + whole));
    const QString repainted = markerFault(leftByRepaints(form), origin, outline);
    QVERIFY2(repainted.isEmpty(), qPrintable(u"after the moves: "_s + repainted));
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
