#include "tacedit/editorwindow.h"
#include "tacedit/keyboardreferencedialog.h"
#include "viewer/form1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

/// The windows made where the platform has no screen (Linux's framebuffer with no device, set
/// for the run): sized without asking a screen that is not there.
class NoScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editorFitted();
    void keyboardReferenceMade();
    void viewerCentred();
};

void NoScreenTest::initTestCase()
{
    QVERIFY(QGuiApplication::primaryScreen() == nullptr);
}

void NoScreenTest::editorFitted()
{
    EditorWindow window;
    window.fitToScreen();
    QCOMPARE(window.size(), window.sizeHint());
}

void NoScreenTest::keyboardReferenceMade()
{
    KeyboardReferenceDialog dialog(QStringLiteral("Keys"), QStringLiteral("<p>F1</p>"), nullptr);
    // The whole table, with no screen to keep to.
    const auto *table = dialog.findChild<QLabel *>(QStringLiteral("reference"));
    QVERIFY(table);
    QCOMPARE(dialog.findChild<QScrollArea *>()->minimumSize(), table->sizeHint());
}

void NoScreenTest::viewerCentred()
{
    const Form1 form;
    QCOMPARE(form.size(), form.sizeHint());
}

QTEST_MAIN(NoScreenTest)
#include "noscreen_test.moc"
