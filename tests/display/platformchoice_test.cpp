/*
 * Checks that choosePlatform and lacksDisplay give what each row of platformCases() expects, and
 * that DisplayEnvironment::current fills each of its three fields from the matching environment
 * variable. The rows of that table differ with the system built for. choice_data turns each table
 * row into a data row, which choice rebuilds into an environment. readsTheEnvironment changes the
 * real process environment one variable at a time and puts it back.
 */
#include "display/platformchoice.h"
#include "tests/display/platformcases.h"

#include <QtTest>

/// Where a window goes, from the displays at hand and the user's own choice, and whether it
/// can go anywhere.
class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void readsTheEnvironment_data();
    void readsTheEnvironment();
};

void PlatformChoiceTest::choice_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("lacksDisplay");

    for (const PlatformCase &row : platformCases()) {
        QTest::newRow(row.name) << row.environment.display << row.environment.waylandDisplay
                                << row.environment.qpaPlatform << row.expected << row.lacksDisplay;
    }
}

void PlatformChoiceTest::choice()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, expected);
    QFETCH(bool, lacksDisplay);

    const DisplayEnvironment environment { display, waylandDisplay, qpaPlatform };
    QCOMPARE(choosePlatform(environment), expected);
    // The leading :: reaches the free function, which the lacksDisplay local made by QFETCH hides.
    QCOMPARE(::lacksDisplay(environment), lacksDisplay);
}

void PlatformChoiceTest::readsTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("name");
    // The field index picks from fieldOf's array in declaration order: 0 is display, 1 is
    // waylandDisplay and 2 is qpaPlatform.
    QTest::addColumn<int>("field");

    QTest::newRow("DISPLAY") << QByteArray("DISPLAY") << 0;
    QTest::newRow("WAYLAND_DISPLAY") << QByteArray("WAYLAND_DISPLAY") << 1;
    QTest::newRow("QT_QPA_PLATFORM") << QByteArray("QT_QPA_PLATFORM") << 2;
}

void PlatformChoiceTest::readsTheEnvironment()
{
    QFETCH(QByteArray, name);
    QFETCH(int, field);

    const auto fieldOf = [field](const DisplayEnvironment &environment) {
        const QByteArray fields[]
            = { environment.display, environment.waylandDisplay, environment.qpaPlatform };
        return fields[field];
    };
    const QByteArray saved = qgetenv(name.constData());
    const bool wasSet = qEnvironmentVariableIsSet(name.constData());

    QVERIFY(qputenv(name.constData(), "value-" + name));
    const DisplayEnvironment set = DisplayEnvironment::current();
    QVERIFY(qunsetenv(name.constData()));
    const DisplayEnvironment unset = DisplayEnvironment::current();
    // The old value goes back before the comparisons below, because a failing QCOMPARE returns at
    // once and would leave the variable unset for later tests. A variable that was unset at the
    // start stays unset.
    if (wasSet) {
        qputenv(name.constData(), saved);
    }

    QCOMPARE(fieldOf(set), "value-" + name);
    QCOMPARE(fieldOf(unset), QByteArray());
}

QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platformchoice_test.moc"
