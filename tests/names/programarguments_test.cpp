// The arguments as the programs get them: names beyond the ANSI code page whole, and Qt's own
// options left out once Qt has taken them. The test runs itself as the program.
#include "names/filenames.h"
#include "names/programarguments.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstring>

class ProgramArgumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAreWhole_data();
    void argumentsAreWhole();
};

void ProgramArgumentsTest::argumentsAreWhole_data()
{
    QTest::addColumn<QStringList>("qtOptions");
    QTest::addColumn<QStringList>("arguments");

    const QStringList names { QStringLiteral(u"Ομάδα-Straße.tac"), QStringLiteral(u"阵型.tac"),
                              QStringLiteral(u"team-\U0001F600.tac"), QStringLiteral(u"a b.tac"),
                              QStringLiteral("--area=18") };
    QTest::newRow("names") << QStringList() << names;
    QTest::newRow("after Qt's options") << QStringList { "-platform", "offscreen" } << names;
    QTest::newRow("Qt's options among them")
        << QStringList { "-platform", "offscreen", "-reverse" } << names;
}

void ProgramArgumentsTest::argumentsAreWhole()
{
    QFETCH(QStringList, qtOptions);
    QFETCH(QStringList, arguments);

    QProcess child;
    const QStringList given
        = QStringList { "--child" } + arguments.mid(0, 2) + qtOptions + arguments.mid(2);
    child.start(QCoreApplication::applicationFilePath(), given);
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    const QJsonArray got = QJsonDocument::fromJson(child.readAllStandardOutput()).array();
    QStringList texts;
    for (const QJsonValue &value : got) {
        texts << value.toString();
    }
    QCOMPARE(texts.mid(1), QStringList { "--child" } + arguments);
}

/// As the child: the arguments that are left once Qt has taken its own, as a JSON array of
/// their bytes' UTF-8.
int showArguments(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QJsonArray list;
    for (const QString &argument : programArguments(argc, argv)) {
        list << QString::fromUtf8(argumentBytes(argument));
    }
    const QByteArray json = QJsonDocument(list).toJson(QJsonDocument::Compact);
    return std::fwrite(json.constData(), 1, json.size(), stdout) == size_t(json.size()) ? 0 : 1;
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
        return showArguments(argc, argv);
    }
    QCoreApplication app(argc, argv);
    ProgramArgumentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "programarguments_test.moc"
