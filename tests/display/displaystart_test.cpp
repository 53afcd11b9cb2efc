#include "display/displaystart.h"

#include <QGuiApplication>
#include <QtTest>

/// A program started at the scale factor the desktop asks for (QT_SCALE_FACTOR or
/// QT_SCREEN_SCALE_FACTORS, set per run): drawn at the factor the run names
/// (DISPLAYSTART_DRAWN_AT), from 1 to the largest that shows a window, and the factors the user
/// asked for handed on to other programs.
class DisplayStartTest : public QObject
{
    Q_OBJECT

public:
    DisplayStartTest(const QByteArray &asked, const QByteArray &askedForScreens)
        : asked(asked)
        , askedForScreens(askedForScreens)
    {
    }

private slots:
    void drawnAtUsableFactor();
    void askedFactorHandedOn();

private:
    QByteArray asked;
    QByteArray askedForScreens;
};

void DisplayStartTest::drawnAtUsableFactor()
{
    bool number = false;
    const double drawnAt = qgetenv("DISPLAYSTART_DRAWN_AT").toDouble(&number);
    QVERIFY(number);
    QWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), drawnAt);
}

void DisplayStartTest::askedFactorHandedOn()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), asked);
    QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), askedForScreens);
}

// The start is what is tested, so the test makes the application object itself.
int main(int argc, char *argv[])
{
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    const QByteArray askedForScreens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    const DisplayStart start("displaystart_test", PlatformPreference::x11First, argc, argv);
    QGuiApplication app(argc, argv);
    start.applicationCreated();
    DisplayStartTest test(asked, askedForScreens);
    return QTest::qExec(&test, argc, argv);
}

#include "displaystart_test.moc"
