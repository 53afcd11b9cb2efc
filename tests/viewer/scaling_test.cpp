#include "tests/support/viewerdriver.h"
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

} // namespace

/// At whatever scale the desktop asks for (QT_SCALE_FACTOR, set per run), every edge of the
/// frame and of each marker shows, and the edges are equally wide.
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
}

void ScalingTest::frameEdges()
{
    QFETCH(QList<int>, areas);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const int area : areas) {
        form.pitch()->moveFrame(form.pitch()->Label1(area).topLeft());
        QCoreApplication::processEvents();
    }
    const QRect frame(form.pitch()->items().Shape2, QSize(100, 90));

    const QImage image = form.pitch()->grab().toImage();
    // Across the middle of the frame, and down it, from outside it on either side.
    const int x0 = qFloor(frame.left() * ratio) - 4;
    const int y0 = qFloor(frame.top() * ratio) - 4;
    const int across = qCeil(frame.width() * ratio) + 8;
    const int down = qCeil(frame.height() * ratio) + 8;
    const auto horizontal
        = runsOf(image, blue, { x0, int(frame.center().y() * ratio) }, { 1, 0 }, across);
    const auto vertical
        = runsOf(image, blue, { int(frame.center().x() * ratio), y0 }, { 0, 1 }, down);
    const QString seen = u"across %1, down %2"_s.arg(described(horizontal), described(vertical));
    QVERIFY2(horizontal.size() == 2 && vertical.size() == 2, qPrintable(seen));
    const int width = horizontal[0].second;
    QVERIFY2(width >= 1 && horizontal[1].second == width && vertical[0].second == width
                 && vertical[1].second == width,
             qPrintable(seen));
    // The edges lie on the frame's outline: its outer edges within a device pixel of it.
    QVERIFY2(qAbs(x0 + horizontal[0].first - frame.left() * ratio) <= 1
                 && qAbs(x0 + horizontal[1].first + width - (frame.left() + 100) * ratio) <= 1
                 && qAbs(y0 + vertical[0].first - frame.top() * ratio) <= 1
                 && qAbs(y0 + vertical[1].first + width - (frame.top() + 90) * ratio) <= 1,
             qPrintable(seen));
    // Nothing blue off the frame.
    int stray = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF at = QPointF(x + 0.5, y + 0.5) / ratio;
            stray += image.pixelColor(x, y) == blue
                && !QRectF(frame).adjusted(-1, -1, 1, 1).contains(at);
        }
    }
    QVERIFY2(stray == 0, qPrintable(u"%1 blue pixels off the frame"_s.arg(stray)));
}

void ScalingTest::markerOutline_data()
{
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("lowest and rightmost") << QPoint(476, 624);
    QTest::newRow("a middle cell") << QPoint(252, 304);
    QTest::newRow("an odd place") << QPoint(101, 203);
}

void ScalingTest::markerOutline()
{
    QFETCH(QPoint, origin);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.pitch()->movePlayer(4, origin);
    const QColor outline = form.palette().color(QPalette::WindowText);

    const QImage image = form.pitch()->grab().toImage();
    const int x0 = qFloor(origin.x() * ratio);
    const int y0 = qFloor(origin.y() * ratio);
    const int size = qCeil(17 * ratio) + 1;
    // The middle row and column of device pixels of the marker.
    const int middleX = x0 + qFloor(8.5 * ratio), middleY = y0 + qFloor(8.5 * ratio);
    const auto horizontal = runsOf(image, outline, { x0 - 1, middleY }, { 1, 0 }, size + 1);
    const auto vertical = runsOf(image, outline, { middleX, y0 - 1 }, { 0, 1 }, size + 1);
    const QString seen = u"across %1, down %2"_s.arg(described(horizontal), described(vertical));
    QVERIFY2(horizontal.size() == 2 && vertical.size() == 2, qPrintable(seen));
    const int width = horizontal[0].second;
    QVERIFY2(width >= 1 && horizontal[1].second == width && vertical[0].second == width
                 && vertical[1].second == width,
             qPrintable(seen));
    // Red between the outlines, and the marker as wide as it is high.
    QCOMPARE(horizontal[1].first + width - horizontal[0].first,
             vertical[1].first + width - vertical[0].first);
    QCOMPARE(image.pixelColor(middleX, middleY), red);
    QCOMPARE(runsOf(image, red, { x0 - 1, middleY }, { 1, 0 }, size + 1).size(), 1);
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
