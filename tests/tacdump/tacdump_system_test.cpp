// tacdump as each system gives it names and takes its output: names beyond ASCII and beyond
// Windows' ANSI code page, line ends, and an output that is an input by another name.
#include "tests/support/tacticsfixture.h"
#include "tests/tacdump/commandrun.h"
#include "tests/tacdump/testsystem.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray tacdump = QByteArrayLiteral(TACDUMP);

// Unlike the other tests' helpers, an unreadable file yields "(unreadable)", so comparing it
// against the tactics bytes fails instead of quietly matching nothing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TacdumpSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void namesBeyondAscii_data();
    void namesBeyondAscii();
    void lineEndsAreNewlines_data();
    void lineEndsAreNewlines();
    void outputIsNeverTheInput_data();
    void outputIsNeverTheInput();
    void pictureIntoTheNullDevice();
    void loneSurrogateNamesNoOtherFile_data();
    void loneSurrogateNamesNoOtherFile();

private:
    // Joins name onto this test function's temporary folder. The folder must already exist, which
    // init ensures.
    QString at(const QString &name) const { return dir->filePath(name); }
    /// An argument "@name" stands for the path of `name` in this test's folder.
    Finished tacdumpRun(QStringList arguments, Command command = {}) const;

    // init replaces this before every test function, which destroys the previous folder, so no
    // function sees files left by another.
    std::unique_ptr<QTemporaryDir> dir;
    const QByteArray team = tacticsBytes(359);
};

void TacdumpSystemTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// arguments is taken by value, so rewriting the "@" entries leaves the caller's list alone. Fields
// of command other than program and arguments, such as output or working directory, come through
// from the caller unchanged.
Finished TacdumpSystemTest::tacdumpRun(QStringList arguments, Command command) const
{
    command.program = tacdump;
    for (QString &argument : arguments) {
        if (argument.startsWith(u'@')) {
            argument = at(argument.mid(1));
        }
        command.arguments << argument.toUtf8();
    }
    return runCommand(command);
}

void TacdumpSystemTest::namesBeyondAscii_data()
{
    QTest::addColumn<QString>("name");
    // Greek and the sharp s share no ANSI code page: one of them is lost in any.
    QTest::newRow("Greek and sharp s") << QStringLiteral(u"Ομάδα-Straße.tac");
    QTest::newRow("Chinese") << QStringLiteral(u"阵型.tac");
    QTest::newRow("beyond the BMP") << QStringLiteral(u"team-\U0001F600.tac");
}

void TacdumpSystemTest::namesBeyondAscii()
{
    QFETCH(QString, name);

    // writeFixture returns the full path. It is passed to tacdump as given and compared against
    // its output below.
    const QString path = writeFixture(*dir, name, team);
    const Finished text = tacdumpRun({ "--area", "18", path });
    QCOMPARE(QString::fromUtf8(text.err), QString());
    QCOMPARE(text.status, 0);
    // The first output line must be "File: " followed by the path exactly as given, so any
    // mangling of the non-ASCII name shows here.
    QCOMPARE(QString::fromUtf8(text.out.left(text.out.indexOf('\n'))), "File: " + path);
    // The player code is formatted as two uppercase hex digits padded with zero; a code of 10, for
    // example, gives "0A".
    QVERIFY(text.out.contains(QStringLiteral("     1        27    %1")
                                  .arg(fixtureCode(1, 18), 2, 16, QChar(u'0'))
                                  .toUpper()
                                  .toUtf8()));

    const Finished json = tacdumpRun({ "--json", "--area", "18", path });
    QCOMPARE(json.status, 0);
    const QJsonDocument document = QJsonDocument::fromJson(json.out);
    QCOMPARE(document["file"].toString(), path);
    // In JSON the same code appears as a plain integer rather than hex text.
    QCOMPARE(document["areas"][0]["players"][0]["code"].toInt(), int(fixtureCode(1, 18)));

    // The picture gets the name given, not one the code page made of it.
    const QString picture = QFileInfo(name).completeBaseName() + QStringLiteral(".png");
    const Finished drawn = tacdumpRun({ "--png", "@" + picture, "--area", "18", path });
    QCOMPARE(QString::fromUtf8(drawn.err), QString());
    QCOMPARE(drawn.status, 0);
    // The folder must hold exactly the input and the picture, sorted to match entryList's name
    // order. A second file under a converted name would make the lists differ.
    QStringList names { name, picture };
    names.sort();
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files, QDir::Name), names);
    QCOMPARE(QImage(at(picture)).size(), QSize(520, 682));
}

void TacdumpSystemTest::lineEndsAreNewlines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("JSON") << QStringList { "--json", "@team.tac" };
    QTest::newRow("JSON Lines") << QStringList { "--json-lines", "@team.tac", "@team.tac" };
    QTest::newRow("text") << QStringList { "@team.tac" };
    QTest::newRow("one area") << QStringList { "--area", "18", "@team.tac" };
    QTest::newRow("help") << QStringList { "--help" };
}

// Standard output carries "\n" as it is on every system, never "\r\n".
void TacdumpSystemTest::lineEndsAreNewlines()
{
    QFETCH(QStringList, arguments);

    writeFixture(*dir, "team.tac", team);
    const Finished finished = tacdumpRun(arguments);
    QCOMPARE(finished.status, 0);
    // At least two line ends and a final one are required, so a run that prints nothing cannot
    // pass the check for "\r".
    QVERIFY(finished.out.count('\n') >= 2);
    QCOMPARE(finished.out.count('\r'), 0);
    QVERIFY(finished.out.endsWith('\n'));
}

void TacdumpSystemTest::outputIsNeverTheInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("intoStandardOutput");

    // Each row names the input a different way: directly, through a folder and "..", in other
    // case, through a hard link, or as standard output redirected into it.
    QTest::newRow("the picture named as the input")
        << QStringList { "--png", "@team.tac", "--area", "18", "@team.tac" } << false;
    QTest::newRow("the picture by way of another folder")
        << QStringList { "--png", "@folder/../team.tac", "@team.tac" } << false;
    QTest::newRow("the picture named in other case")
        << QStringList { "--png", "@TEAM.TAC", "@team.tac" } << false;
    QTest::newRow("the picture through a hard link")
        << QStringList { "--png", "@hard.png", "@team.tac" } << false;
    QTest::newRow("the picture to standard output, which is the input")
        << QStringList { "--png", "-", "@team.tac" } << true;
    QTest::newRow("JSON to standard output, which is the input")
        << QStringList { "--json", "@team.tac" } << true;
    QTest::newRow("text of two files to standard output, which is the second")
        << QStringList { "@other.tac", "@team.tac" } << true;
}

void TacdumpSystemTest::outputIsNeverTheInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, intoStandardOutput);

    const QString input = writeFixture(*dir, "team.tac", team);
    writeFixture(*dir, "other.tac", team);
    QVERIFY(QDir(dir->path()).mkdir("folder"));
    // The hard link is made for every row so that all rows see the same folder; on a system where
    // linking fails the whole row is skipped.
    if (const QString linkError = makeHardLink(input, at("hard.png")); !linkError.isEmpty()) {
        QSKIP(qPrintable(linkError));
    }
    // On a case-sensitive file system TEAM.TAC is a different, absent file, so the row would test
    // nothing.
    if (arguments.contains("@TEAM.TAC") && !QFileInfo::exists(at("TEAM.TAC"))) {
        QSKIP("This file system tells names apart by case");
    }
    Command command;
    // For these rows standard output itself is the input file. Writing the picture, JSON or text
    // there would overwrite the input.
    if (intoStandardOutput) {
        command.output = Command::Output::file;
        command.outputFile = input.toUtf8();
    }
    const Finished finished = tacdumpRun(arguments, command);
    // Every row must end with status 2 and the same message naming the real input path. The
    // input's bytes must stay exactly as written.
    QCOMPARE(finished.status, 2);
    QCOMPARE(QString::fromUtf8(finished.err),
             "tacdump: " + input + ": The output would overwrite this tactics file\n");
    QCOMPARE(fileBytes(input), team);
}

// A device is written in place: the picture goes into it, and no file of its name is made in
// the working folder.
void TacdumpSystemTest::pictureIntoTheNullDevice()
{
    writeFixture(*dir, "team.tac", team);
    Command command;
    // The working folder is the test's folder, so a device name mistaken for a relative file name
    // would leave a file there.
    command.workingDirectory = dir->path().toUtf8();
    const Finished finished
        = tacdumpRun({ "--png", nullDevice(), "--area", "18", "@team.tac" }, command);
    QCOMPARE(QString::fromUtf8(finished.err), QString());
    QCOMPARE(finished.status, 0);
    // Hidden and system entries are listed too, so nothing at all may appear beside team.tac.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList { "team.tac" });
    QVERIFY(!QFileInfo(nullDevice()).isDir());
}

void TacdumpSystemTest::loneSurrogateNamesNoOtherFile_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("shownName");
    // U+D800 as argumentBytes keeps it; the runner hands Windows the lone surrogate itself.
    QTest::newRow("to read") << QList<QByteArray> { "--json", "@\xed\xa0\x80.tac" }
                             << "$'@\\355\\240\\200.tac'";
    QTest::newRow("to read and draw")
        << QList<QByteArray> { "--png", "@out.png", "--area", "18", "@\xed\xa0\x80.tac" }
        << "$'@\\355\\240\\200.tac'";
}

// A name that holds a lone surrogate is refused: never read as the file of another name that a
// lossy conversion would make of it ("?" is no name on Windows; U+FFFD is).
void TacdumpSystemTest::loneSurrogateNamesNoOtherFile()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, shownName);

    // A file named U+FFFD is provided so that a lossy conversion of the surrogate name would find
    // a real file to read.
    writeFixture(*dir, QStringLiteral(u"\uFFFD.tac"), team);
    Command command;
    command.program = tacdump;
    // The path is joined as bytes, not through QString, so the encoded surrogate reaches the
    // runner unchanged instead of being replaced during conversion.
    for (QByteArray &argument : arguments) {
        if (argument.startsWith('@')) {
            argument = dir->path().toUtf8() + '/' + argument.mid(1);
        }
    }
    command.arguments = arguments;
    const Finished finished = runCommand(command);
    QCOMPARE(finished.status, 2);
    QCOMPARE(finished.out, QByteArray());
    // shownName already escapes the bytes as octal; only its "@" is expanded into the folder path
    // and a slash.
    QCOMPARE(QString::fromUtf8(finished.err),
             "tacdump: " + shownName.replace(u'@', dir->path() + u'/') + ": "
                 + loneSurrogateReason() + u'\n');
    // Only the U+FFFD file may remain, so neither row read it or wrote out.png.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files),
             QStringList { QStringLiteral(u"\uFFFD.tac") });
}

QTEST_GUILESS_MAIN(TacdumpSystemTest)
#include "tacdump_system_test.moc"
