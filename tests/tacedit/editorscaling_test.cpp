/*
 * Checks that the editor pitch, repainted piece by piece after each change, looks exactly like the
 * same pitch painted whole, at the device pixel ratio this run asks for. steps() builds an ordered
 * list of named changes (setters, drags, drops, hover moves), and every step acts on whatever
 * state the one before it left. After each step the test captures the window, calls update() on
 * the whole pitch, captures again, and hands both pictures to difference(). Each data row puts the
 * pitch at a different offset inside its window.
 */
#include "tacedit/editpitch.h"
#include "tests/support/windowpixels.h"

#include "tactics/pitchgeometry.h"

#include <QMouseEvent>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;
using tactics::AreaCodes;

namespace {

/// One change to the pitch, as the editor makes it.
struct Step
{
    // Printed in the failure message next to the step's 1-based number.
    const char *name;
    // Changes the pitch the way the editor would; it runs on the one pitch shared by all the
    // steps.
    std::function<void(EditPitch &)> apply;
};

// Sends a button-less mouse move through sendEvent, so the pitch handles it before the next
// capture is taken.
void hover(EditPitch &pitch, QPoint point)
{
    // The global position is mapped from the widget point so that both coordinates of the event
    // describe the same spot.
    QMouseEvent move(QEvent::MouseMove, point, pitch.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&pitch, &move);
}

QPoint areaMiddle(int area)
{
    // The int is cast because AreaRect takes an AreaNumber.
    const tactics::Rect rect = tactics::AreaRect(static_cast<tactics::AreaNumber>(area));
    // Integer halves: a rect at left 100 with width 81 gives x = 140.
    return { rect.left + rect.width / 2, rect.top + rect.height / 2 };
}

// Two teammates share cell 100, so that a move beside them moves them aside.
const AreaCodes formation { 11, 40, 100, 100, 130, 77, 160, 190, 205, 239 };
// Compared with formation, player 3 moves from 100 to 101 and player 5 from 130 to 100, so cell
// 100 is shared again, now by players 4 and 5.
const AreaCodes moved { 12, 40, 101, 100, 100, 77, 161, 190, 206, 238 };

// Several areas tinted and players ringed, and markers moving over the tint, which leaves them
// untinted.
void appendSelectionSteps(QList<Step> &list)
{
    // Area numbers run from 1 through areaCount inclusive.
    std::vector<tactics::AreaNumber> all;
    for (int area = 1; area <= tactics::areaCount; ++area) {
        all.push_back(tactics::AreaNumber(area));
    }
    // The vector is captured by value, so the lambda still holds it after this function returns.
    list.append({ "every area tinted", [all](EditPitch &p) { p.setSelectedAreas(all); } });
    list.append({ "players ringed", [](EditPitch &p) { p.setSelectedPlayers({ 1, 3, 4, 9 }); } });
    list.append({ "ringed players moved", [](EditPitch &p) { p.setCodes(moved); } });
    // Two drag positions in a row; the drop below uses the second one, so the marker ends where
    // the last drag left it.
    for (const QPoint point : { QPoint(211, 293), QPoint(57, 444) }) {
        list.append(
            { "a marker dragged over the tint", [point](EditPitch &p) { p.dragTo(3, point); } });
    }
    list.append({ "the marker dropped", [](EditPitch &p) { p.dropAt(3, QPoint(57, 444)); } });
    list.append({ "fewer areas tinted", [](EditPitch &p) {
                     p.setSelectedAreas({ 16, 17, 18, 21, 22, 23 });
                 } });
    list.append({ "players moved back", [](EditPitch &p) { p.setCodes(formation); } });
    list.append({ "other players ringed", [](EditPitch &p) { p.setSelectedPlayers({ 2, 10 }); } });
    list.append({ "the tint gone", [](EditPitch &p) { p.setSelectedAreas({ 18 }); } });
    list.append({ "the rings gone", [](EditPitch &p) { p.setSelectedPlayers({}); } });
}

// The order matters: each step changes state the previous steps set up, and the list starts by
// laying out formation.
QList<Step> steps()
{
    QList<Step> list;
    list.append({ "the formation", [](EditPitch &p) { p.setCodes(formation); } });
    // Ten selections scattered over the pitch, so the frame on the shown area jumps each time and
    // has to be cleared from where it was.
    for (const int area : { 17, 23, 24, 12, 7, 35, 1, 31, 32, 18 }) {
        list.append({ "an area selected",
                      [area](EditPitch &p) { p.setSelectedArea(tactics::AreaNumber(area)); } });
    }
    for (const int player : { 3, 4, 9, 0 }) {
        list.append(
            { "a player selected", [player](EditPitch &p) { p.setSelectedPlayer(player); } });
    }
    list.append({ "players moved", [](EditPitch &p) { p.setCodes(moved); } });
    list.append({ "moved back", [](EditPitch &p) { p.setCodes(formation); } });
    list.append({ "a player selected", [](EditPitch &p) { p.setSelectedPlayer(5); } });
    // Four drag positions; the drop that follows uses the last of them.
    for (const QPoint point :
         { QPoint(203, 301), QPoint(251, 347), QPoint(99, 500), QPoint(400, 70) }) {
        list.append({ "a marker dragged", [point](EditPitch &p) { p.dragTo(5, point); } });
    }
    list.append({ "the marker dropped", [](EditPitch &p) { p.dropAt(5, QPoint(400, 70)); } });
    for (const int area : { 18, 19, 26, 33, 34 }) {
        list.append(
            { "the pointer over an area", [area](EditPitch &p) { hover(p, areaMiddle(area)); } });
    }
    list.append({ "markers animated", [](EditPitch &p) {
                     std::array<QPoint, tactics::playerCount> origins;
                     for (int i = 0; i < tactics::playerCount; ++i) {
                         // Each origin moves 45 px right and 53 px down per player; index 2 gives
                         // (127, 207).
                         origins[i] = QPoint(37 + 45 * i, 101 + 53 * i);
                     }
                     p.setMarkerOrigins(origins);
                 } });
    // nullopt ends the animation, so the markers are drawn at their own places again.
    list.append({ "the animation over", [](EditPitch &p) { p.setMarkerOrigins(std::nullopt); } });
    list.append({ "a comparison shown", [](EditPitch &p) { p.setComparison(moved); } });
    list.append({ "the comparison gone", [](EditPitch &p) { p.setComparison(std::nullopt); } });
    list.append({ "key areas marked", [](EditPitch &p) { p.setKeyAreas({ 1, 11, 12, 18, 35 }); } });
    list.append({ "key areas unmarked", [](EditPitch &p) { p.setKeyAreas({ 12 }); } });
    list.append({ "a path picked", [](EditPitch &p) { p.setPickedPath({ 18, 23, 17 }); } });
    list.append({ "the path grows", [](EditPitch &p) {
                     p.setPickedPath({ 18, 23, 17, 11, 12 });
                 } });
    list.append({ "the path gone", [](EditPitch &p) { p.setPickedPath({}); } });
    // The selection steps go last and start from the state these steps leave behind.
    appendSelectionSteps(list);
    return list;
}

/// Where two pictures differ: how many device pixels, and the rectangle that holds them.
QString difference(const QImage &left, const QImage &right)
{
    // Images of different sizes are reported without comparing any pixels.
    if (left.size() != right.size()) {
        return u"sizes differ"_s;
    }
    int count = 0;
    QRect bounds;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (left.pixel(x, y) != right.pixel(x, y)) {
                ++count;
                // OR-ing with a null QRect yields the 1x1 rect itself; every later differing pixel
                // widens the bounds.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    // An empty result means the pictures match, and that is what the caller checks. Differences at
    // (3,4) and (5,4) give "2 device pixels differ, within 3,4 3x1".
    return count ? u"%1 device pixels differ, within %2,%3 %4x%5"_s.arg(count)
                       .arg(bounds.x())
                       .arg(bounds.y())
                       .arg(bounds.width())
                       .arg(bounds.height())
                 : QString();
}

} // namespace

/// At whatever scale the desktop asks for (QT_SCALE_FACTOR, set per run), the editor's pitch
/// as its partial repaints leave it after each change is the pitch drawn afresh: no pixel of
/// an old frame, ball, ring or marker is left behind.
class EditorScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void repaintsLeaveNoTrail_data();
    void repaintsLeaveNoTrail();
};

void EditorScalingTest::repaintsLeaveNoTrail_data()
{
    // The only column: the offset of the pitch from its window's top-left corner.
    QTest::addColumn<QPoint>("place");
    // The pitch's place in its window: at a fractional scale an odd one falls between pixels.
    QTest::newRow("at the window's corner") << QPoint(0, 0);
    QTest::newRow("at an odd place") << QPoint(7, 5);
    QTest::newRow("at another odd place") << QPoint(3, 11);
}

void EditorScalingTest::repaintsLeaveNoTrail()
{
    QFETCH(QPoint, place);
    QWidget window;
    EditPitch pitch(&window);
    pitch.move(place);
    // The window gets the offset as a margin on both sides; place (7,5) adds 14x10 to the pitch
    // size.
    window.resize(pitch.size() + QSize(place.x(), place.y()) * 2);
    window.show();
    // The window must be on screen before anything can be captured; the null check stops the run
    // early if capturing yields nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!windowPixels(&window).isNull());
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    // When QT_SCALE_FACTOR is unset the ratio must be 1; when it is set, the window must really
    // run at that ratio, otherwise no fractional scale is being tested.
    QCOMPARE(window.devicePixelRatio(), asked.isEmpty() ? 1.0 : asked.toDouble());

    int number = 0;
    for (const Step &step : steps()) {
        ++number;
        step.apply(pitch);
        // This is what the partial repaints left after the step.
        const QImage stepByStep = windowPixels(&window);
        // Marks the whole pitch for repainting, so the next capture is compared against the
        // step-by-step one.
        pitch.update();
        const QImage afresh = windowPixels(&window);
        const QString fault = difference(stepByStep, afresh);
        // The message names the 1-based step number, the step's name and where the pixels differ.
        QVERIFY2(fault.isEmpty(),
                 qPrintable(u"step %1, %2: %3"_s.arg(number).arg(QLatin1String(step.name), fault)));
    }
}

// Creates the application and runs each private slot, the data-driven one once per row.
QTEST_MAIN(EditorScalingTest)
#include "editorscaling_test.moc"
