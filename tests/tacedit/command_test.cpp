/*
 * Runs the tacedit editor as a child process through runCommand and checks the cases where it must
 * exit without opening a window. --help, --version and their short forms must work with no display
 * at all, and failed writes to standard output must be reported with status 1. Two files on the
 * command line must be refused with status 2. withoutDisplay builds the command shared by the
 * first two tests.
 */
#include "tests/tacdump/commandrun.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Path of the editor, given at build time by the macro TACEDIT.
const QByteArray tacedit = TACEDIT;

/// No display of any kind: what a script or a terminal over ssh has.
Command withoutDisplay(const QList<QByteArray> &arguments)
{
    Command command;
    command.program = tacedit;
    command.arguments = arguments;
    // DISPLAY and WAYLAND_DISPLAY are the X11 and Wayland display variables, and QT_QPA_PLATFORM
    // picks Qt's platform plugin. Each is paired with no value, so the run has none of them.
    command.environment = { { "DISPLAY", std::nullopt },
                            { "WAYLAND_DISPLAY", std::nullopt },
                            { "QT_QPA_PLATFORM", std::nullopt } };
    return command;
}

} // namespace

class EditorCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void helpAndVersionTellFailedWrites_data();
    void helpAndVersionTellFailedWrites();
    void moreThanOneFileIsRefused();
};

void EditorCommandTest::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QString>("pattern");

    // \S* admits whatever path comes before the program's name on the first line.
    const QString usage = QStringLiteral("^Usage: \\S*tacedit \\[options\\] \\[file\\]\n");
    QTest::newRow("--help") << QByteArray("--help") << usage;
    QTest::newRow("-h") << QByteArray("-h") << usage;
    // --help-all must start with the same usage line as --help.
    QTest::newRow("--help-all") << QByteArray("--help-all") << usage;
    QTest::newRow("--version") << QByteArray("--version")
                               << QStringLiteral("^tacedit \\d+\\.\\d+\\.\\d+\n$");
    QTest::newRow("-v") << QByteArray("-v") << QStringLiteral("^tacedit \\d+\\.\\d+\\.\\d+\n$");
}

void EditorCommandTest::helpAndVersionNeedNoDisplay()
{
    QFETCH(QByteArray, option);
    QFETCH(QString, pattern);

    const Finished finished = runCommand(withoutDisplay({ option }));
    QCOMPARE(finished.err, QByteArray());
    QCOMPARE(finished.status, 0);
    QVERIFY2(QRegularExpression(pattern).match(QString::fromUtf8(finished.out)).hasMatch(),
             finished.out.constData());
}

void EditorCommandTest::helpAndVersionTellFailedWrites_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<int>("output");
    QTest::addColumn<QByteArray>("reason");

    // Output modes go through the table as ints and come back in the test through
    // Command::Output(output).
    const int full = int(Command::Output::file);
    const int closed = int(Command::Output::closed);
    QTest::newRow("help, full device")
        << QByteArray("--help") << full << QByteArray("No space left on device");
    QTest::newRow("version, full device")
        << QByteArray("--version") << full << QByteArray("No space left on device");
    QTest::newRow("version, closed")
        << QByteArray("--version") << closed << QByteArray("Bad file descriptor");
    QTest::newRow("help, pipe with no reader")
        << QByteArray("--help") << int(Command::Output::brokenPipe) << QByteArray("Broken pipe");
}

void EditorCommandTest::helpAndVersionTellFailedWrites()
{
    QFETCH(QByteArray, option);
    QFETCH(int, output);
    QFETCH(QByteArray, reason);

    Command command = withoutDisplay({ option });
    command.output = Command::Output(output);
    // Every write to /dev/full fails with "No space left on device", the reason the two "full
    // device" rows expect.
    command.outputFile = "/dev/full";
    const Finished finished = runCommand(command);
    // The message names the stream and gives the system's reason on one line.
    QCOMPARE(finished.err, "tacedit: standard output: " + reason + "\n");
    QCOMPARE(finished.status, 1);
}

void EditorCommandTest::moreThanOneFileIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Stopped if it opens a window instead.
    Command command;
    // If tacedit opened a window instead of exiting, timeout kills it after 60 seconds, and the
    // status then differs from 2.
    command.program = "/usr/bin/timeout";
    command.arguments = { "-s",
                          "KILL",
                          "60",
                          tacedit,
                          QFile::encodeName(dir.filePath("a.tac")),
                          QFile::encodeName(dir.filePath("b.tac")) };
    // The offscreen platform needs no display, and the settings and runtime folders both point
    // into the temporary folder.
    command.environment = { { "QT_QPA_PLATFORM", "offscreen" },
                            { "XDG_CONFIG_HOME", QFile::encodeName(dir.path()) },
                            { "XDG_RUNTIME_DIR", QFile::encodeName(dir.path()) } };
    const Finished finished = runCommand(command);
    QCOMPARE(finished.status, 2);
    QCOMPARE(finished.out, QByteArray());
    // a.tac and b.tac are never created, so the refusal can come only from the number of files.
    QCOMPARE(finished.err,
             "tacedit: One file at a time: 2 files were given. Start the editor once for "
             "each.\n");
}

// The GUI-less main builds no widgets; the editor runs only as a child process.
QTEST_GUILESS_MAIN(EditorCommandTest)
#include "command_test.moc"
