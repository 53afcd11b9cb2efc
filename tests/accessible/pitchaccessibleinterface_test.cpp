#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tests/support/fakeprompt.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include <QAccessible>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The names and places worked out here, apart from the program's geometry.
QString areaName(int area)
{
    if (area == 18) {
        return QStringLiteral("Ball area 18, centre");
    }
    // Counted from the right and from the bottom, as the areas are numbered.
    return QStringLiteral("Ball area %1, column %2, row %3")
        .arg(area)
        .arg((area - 1) % 5 + 1)
        .arg((area - 1) / 5 + 1);
}

QRect areaRect(int area)
{
    const int k = 35 - area;
    const int left = area == 11 ? 405 : 9 + 100 * (k % 5);
    return { left, 30 + 90 * (k / 5), 100, 90 };
}

QString playerName(int player, int code)
{
    // The code's own digits: the column from the right, the row from the bottom goal line.
    return QStringLiteral("Player %1, column %2, row %3").arg(player).arg(code >> 4).arg(code & 15);
}

QAccessibleInterface *findPitch(QAccessibleInterface *node)
{
    if (node->role() == QAccessible::Canvas) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = findPitch(node->child(i))) {
            return found;
        }
    }
    return nullptr;
}

QMap<QString, QRect> namedChildren(QAccessibleInterface *pitch, QAccessible::Role role)
{
    QMap<QString, QRect> found;
    for (int i = 0; i < pitch->childCount(); ++i) {
        QAccessibleInterface *child = pitch->child(i);
        if (child->role() == role) {
            found.insert(child->text(QAccessible::Name), child->rect());
        }
    }
    return found;
}

} // namespace

/// The pitch in each window as a screen reader walks it: the pitch, its 35 areas and ten
/// markers, named by number and place, with their rectangles on the screen.
class PitchAccessibleInterfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void treeOfEachWindow_data();
    void treeOfEachWindow();
    void viewerBeforeAnyFile();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
};

void PitchAccessibleInterfaceTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    dir = std::make_unique<QTemporaryDir>();
    path = writeFixture(*dir, QStringLiteral("team.tac"), tacticsBytes(400));
}

void PitchAccessibleInterfaceTest::treeOfEachWindow_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("area");
    QTest::newRow("viewer, area 18") << false << 18;
    QTest::newRow("viewer, area 1") << false << 1;
    QTest::newRow("viewer, area 11") << false << 11;
    QTest::newRow("editor, area 18") << true << 18;
    QTest::newRow("editor, area 35") << true << 35;
}

void PitchAccessibleInterfaceTest::treeOfEachWindow()
{
    QFETCH(bool, editor);
    QFETCH(int, area);
    FakePrompt prompt({ path });
    std::unique_ptr<QWidget> window;
    QWidget *pitchWidget = nullptr;
    if (editor) {
        auto *editorWindow = new EditorWindow;
        window.reset(editorWindow);
        editorWindow->openFile(path);
        pitchWidget = editorWindow->pitch();
    } else {
        auto *form = new Form1(prompt.prompt());
        window.reset(form);
        openTactic(*form);
        pitchWidget = form->pitch();
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (editor) {
        QTest::mouseClick(pitchWidget, Qt::LeftButton, {}, areaRect(area).center());
    } else {
        clickArea(*static_cast<Form1 *>(window.get()), area);
    }

    QAccessibleInterface *pitch = findPitch(QAccessible::queryAccessibleInterface(window.get()));
    QVERIFY(pitch);
    QCOMPARE(pitch->object(), pitchWidget);
    QCOMPARE(pitch->text(QAccessible::Name), QStringLiteral("Pitch, showing ") + areaName(area));
    QVERIFY(pitch->state().focusable);
    const QPoint origin = pitchWidget->mapToGlobal(QPoint(0, 0));

    const QMap<QString, QRect> areas = namedChildren(pitch, QAccessible::Cell);
    QCOMPARE(areas.size(), 35);
    for (int a = 1; a <= 35; ++a) {
        QCOMPARE(areas.value(areaName(a)), areaRect(a).translated(origin));
    }
    const QMap<QString, QRect> markers = namedChildren(pitch, QAccessible::Graphic);
    QCOMPARE(markers.size(), 10);
    for (int player = 1; player <= 10; ++player) {
        const int code = fixtureCode(player, area);
        const QString name = playerName(player, code);
        QVERIFY2(markers.contains(name), qPrintable(name));
        QCOMPARE(markers.value(name), QRect(markerOrigin(code), QSize(17, 17)).translated(origin));
    }
    // What the pointer finds at a marker's middle is that marker.
    const int code = fixtureCode(4, area);
    QAccessibleInterface *hit = pitch->childAt(origin.x() + markerOrigin(code).x() + 8,
                                               origin.y() + markerOrigin(code).y() + 8);
    QVERIFY(hit);
    QCOMPARE(hit->text(QAccessible::Name), playerName(4, code));
}

void PitchAccessibleInterfaceTest::viewerBeforeAnyFile()
{
    Form1 form;
    QAccessibleInterface *pitch = findPitch(QAccessible::queryAccessibleInterface(&form));
    QVERIFY(pitch);
    QCOMPARE(pitch->text(QAccessible::Name), QStringLiteral("Pitch"));
    const QMap<QString, QRect> markers = namedChildren(pitch, QAccessible::Graphic);
    for (int player = 1; player <= 10; ++player) {
        QVERIFY(markers.contains(QStringLiteral("Player %1, no place").arg(player)));
    }
}

QTEST_MAIN(PitchAccessibleInterfaceTest)
#include "pitchaccessibleinterface_test.moc"
