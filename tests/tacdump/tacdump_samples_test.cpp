// tacdump --json on the samples, against the JSON committed beside this test: written by the
// Linux build, it is what every system's build must write, byte for byte.
#include "tests/tacdump/commandrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TacdumpSamplesTest : public QObject
{
    Q_OBJECT

private slots:
    void jsonIsTheCommittedJson_data();
    void jsonIsTheCommittedJson();
};

void TacdumpSamplesTest::jsonIsTheCommittedJson_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one, indented") << QList<QByteArray> { "--json", "442.tac" } << "442.json";
    QTest::newRow("all three, one a line")
        << QList<QByteArray> { "--json", "442.tac", "433.tac", "352.tac" } << "samples.jsonl";
}

void TacdumpSamplesTest::jsonIsTheCommittedJson()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, expected);

    // The samples are copied into a folder of the test's and named from there, so that the
    // names in the JSON are the same wherever the sources are.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *sample : { "442.tac", "433.tac", "352.tac" }) {
        QVERIFY(
            QFile::copy(QStringLiteral(SOURCE_DIR "/examples/") + sample, dir.filePath(sample)));
    }
    const QByteArray committed
        = fileBytes(QStringLiteral(SOURCE_DIR "/tests/tacdump/json/") + expected);
    QVERIFY(committed.size() > 1000);

    Command command;
    command.program = TACDUMP;
    command.arguments = arguments;
    command.workingDirectory = dir.path().toUtf8();
    const Finished finished = runCommand(command);
    QCOMPARE(finished.err, QByteArray());
    QCOMPARE(finished.status, 0);
    // Compared line by line first, so that a difference shows where it is.
    const QList<QByteArray> lines = finished.out.split('\n');
    const QList<QByteArray> committedLines = committed.split('\n');
    for (qsizetype line = 0; line < std::min(lines.size(), committedLines.size()); ++line) {
        QVERIFY2(
            lines[line] == committedLines[line],
            qPrintable(
                QStringLiteral("line %1: %2").arg(line + 1).arg(QString::fromUtf8(lines[line]))));
    }
    QCOMPARE(finished.out, committed);
}

QTEST_GUILESS_MAIN(TacdumpSamplesTest)
#include "tacdump_samples_test.moc"
