#include "display/displaystart.h"

#include <QGuiApplication>
#include <QtTest>

/// A program started at the scale factor the desktop asks for (QT_SCALE_FACTOR, set per run):
/// drawn at least at 1, and the factor the user asked for handed on to other programs.
class DisplayStartTest : public QObject
{
    Q_OBJECT

public:
    explicit DisplayStartTest(const QByteArray &asked)
        : asked(asked)
    {
    }

private slots:
    void drawnAtLeastAtOne();
    void askedFactorHandedOn();

private:
    QByteArray asked;
};

void DisplayStartTest::drawnAtLeastAtOne()
{
    QWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), qMax(1.0, asked.toDouble()));
}

void DisplayStartTest::askedFactorHandedOn()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), asked);
}

// The start is what is tested, so the test makes the application object itself.
int main(int argc, char *argv[])
{
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    const DisplayStart start("displaystart_test", PlatformPreference::x11First, argc, argv);
    QGuiApplication app(argc, argv);
    start.applicationCreated();
    DisplayStartTest test(asked);
    return QTest::qExec(&test, argc, argv);
}

#include "displaystart_test.moc"
