// tacdump against the file system: what it refuses to open, where its output may go, how a
// failed write or read ends, and names that are bytes rather than text.
#include "tests/support/fileattributes.h"
#include "tests/support/scratchdir.h"
#include "tests/support/smallfilesystem.h"
#include "tests/support/tacticsfixture.h"
#include "tests/tacdump/commandrun.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The path of the tacdump program under test, given to the build as TACDUMP.
const QByteArray tacdump = QByteArrayLiteral(TACDUMP);

// Reads with open and read so that the name is taken as bytes. The "(unreadable)" marker makes a
// missing file differ from an empty one in comparisons. A read error ends the loop just as end of
// file does.
QByteArray fileBytes(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "(unreadable)";
    }
    QByteArray bytes;
    char chunk[65536];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, got);
    }
    ::close(fd);
    return bytes;
}

// lstat reports a link as S_IFLNK rather than its target's type. 0 means nothing is there, which
// pictureTargets expects for "no such folder".
mode_t fileType(const QByteArray &path)
{
    struct stat status
    {
    };
    return ::lstat(path.constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

/// A PNG of the pitch, 520 by 682, as --png --area writes it.
bool isPitchPng(const QByteArray &bytes)
{
    // Checks the PNG signature before decoding, then requires exactly 520 by 682 pixels.
    return bytes.startsWith("\x89PNG") && QImage::fromData(bytes, "png").size() == QSize(520, 682);
}

// Counts hidden and system entries too, so a leftover temporary whose name starts with a dot is
// still seen; . and .. are left out.
QStringList namesIn(const QByteArray &folder)
{
    return QDir(QFile::decodeName(folder))
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Each test starts in a fresh temporary folder made by init. Tests build files there, run tacdump
// through tacdumpRun, and check its standard error, exit status, and what is left in the folder.
class TacdumpFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void outputIsNeverTheInput_data();
    void outputIsNeverTheInput();
    void outputThroughLinkAndDotDot_data();
    void outputThroughLinkAndDotDot();
    void pictureTargets_data();
    void pictureTargets();
    void pictureIntoFifo();
    void replacedPictureKeepsWhatItHad();
    void pictureNotReplaced_data();
    void pictureNotReplaced();
    void pictureReplacedWithoutUnseenAttributes();
    void longestNameIsWritten();
    void longestPathIsWritten();
    void pictureFailureToldAsItIs_data();
    void pictureFailureToldAsItIs();
    void standardOutputFailures_data();
    void standardOutputFailures();
    void drawsWithoutDisplay_data();
    void drawsWithoutDisplay();
    void failedReadIsNoEmptyFile_data();
    void failedReadIsNoEmptyFile();
    void fifoIsNotOpened();
    void namesAreBytes_data();
    void namesAreBytes();
    void severalFiles_data();
    void severalFiles();
    void severalFilesAsJsonLines();
    void jsonLinesWhateverTheCount_data();
    void jsonLinesWhateverTheCount();

private:
    /// A path in this test's folder.
    QByteArray at(const QByteArray &name) const
    {
        // at("") gives the folder with a trailing slash. Tests replace '@' with it in expected
        // messages, so "@full" becomes "<folder>/full".
        return QFile::encodeName(dir->path()) + '/' + name;
    }
    QByteArray writeTeam(const QByteArray &name) const;
    Finished tacdumpRun(QList<QByteArray> arguments, Command command = {}) const;

    // Replaced in each init, which removes the previous test's folder along with its
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> dir;
    /// Player 10's codes name no cell.
    const QByteArray team = tacticsBytes(400, [](int player, int area) {
        return player == 10 ? 0xF0 | area % 16 : fixtureCode(player, area);
    });
};

void TacdumpFilesTest::init()
{
    // A new folder for each test function and each data row, so files from one row never meet the
    // next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

/// Written by its bytes: QFile would take the name for text.
QByteArray TacdumpFilesTest::writeTeam(const QByteArray &name) const
{
    const QByteArray path = at(name);
    // O_TRUNC lets a second writeTeam of the same name replace the first. A failed open, a short
    // write or a failed close ends the whole run.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, team.constData(), team.size()) != team.size() || ::close(fd) != 0) {
        qFatal("cannot write %s", path.constData());
    }
    return path;
}

/// An argument "@name" stands for the path of `name` in this test's folder.
Finished TacdumpFilesTest::tacdumpRun(QList<QByteArray> arguments, Command command) const
{
    // Only a leading '@' is replaced. The list is taken by value, so the caller's list is left
    // untouched.
    for (QByteArray &argument : arguments) {
        if (argument.startsWith('@')) {
            argument = at(argument.mid(1));
        }
    }
    // Any program the caller set is overwritten; only the output, environment, limit and user are
    // kept.
    command.program = tacdump;
    command.arguments = arguments;
    return runCommand(command);
}

// Every row must be refused. standardOutput, when not empty, means that standard output is opened
// on the input file.
void TacdumpFilesTest::outputIsNeverTheInput_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("standardOutput");

    QTest::newRow("the picture named as the input")
        << QList<QByteArray> { "--png", "@team.tac", "--area", "18", "@team.tac" } << QByteArray();
    QTest::newRow("the picture through a symbolic link")
        << QList<QByteArray> { "--png", "@link.png", "@team.tac" } << QByteArray();
    QTest::newRow("the picture through a hard link")
        << QList<QByteArray> { "--png", "@hard.png", "@team.tac" } << QByteArray();
    QTest::newRow("the picture to standard output, which is the input")
        << QList<QByteArray> { "--png", "-", "@team.tac" } << QByteArray("@team.tac");
    QTest::newRow("JSON to standard output, which is the input")
        << QList<QByteArray> { "--json", "@team.tac" } << QByteArray("@team.tac");
}

void TacdumpFilesTest::outputIsNeverTheInput()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, standardOutput);

    // Both links are made for every row, even rows that name neither.
    const QByteArray input = writeTeam("team.tac");
    QVERIFY(QFile::link(QFile::decodeName(input), QFile::decodeName(at("link.png"))));
    QCOMPARE(::link(input.constData(), at("hard.png").constData()), 0);
    Command command;
    // Standard output is opened on the input without truncation, so the input still holds team
    // unless tacdump writes to it.
    if (!standardOutput.isEmpty()) {
        command.output = Command::Output::file;
        command.outputFile = input;
    }
    const Finished finished = tacdumpRun(arguments, command);
    // Refusal is status 2, and the message names the input as given, not the link that reached it.
    QCOMPARE(finished.status, 2);
    QCOMPARE(finished.err,
             "tacdump: " + input + ": The output would overwrite this tactics file\n");
    // The input is unchanged, and link.png is still a link rather than a regular file put in its
    // place.
    QCOMPARE(fileBytes(input), team);
    QCOMPARE(fileType(at("link.png")), mode_t(S_IFLNK));
}

void TacdumpFilesTest::outputThroughLinkAndDotDot_data()
{
    // "link" leads to real/sub: "link/../team.tac" is real/team.tac to the system, while its
    // letters say team.tac beside link, another tactic.
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("standardOutput");
    QTest::addColumn<bool>("refused");

    QTest::newRow("the picture onto the input, read through the link")
        << QList<QByteArray> { "--png", "@real/team.tac", "@link/../team.tac" } << QByteArray()
        << true;
    QTest::newRow("the picture through the link onto the input")
        << QList<QByteArray> { "--png", "@link/../team.tac", "@real/team.tac" } << QByteArray()
        << true;
    QTest::newRow("JSON to standard output, which is the input read through the link")
        << QList<QByteArray> { "--json", "@link/../team.tac" } << QByteArray("@real/team.tac")
        << true;
    QTest::newRow("the picture onto the other file, which the letters take for the input")
        << QList<QByteArray> { "--png", "@team.tac", "@link/../team.tac" } << QByteArray() << false;
}

void TacdumpFilesTest::outputThroughLinkAndDotDot()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, standardOutput);
    QFETCH(bool, refused);

    // real/sub exists so that the link leads somewhere. The link's target "real/sub" is relative
    // to the link's own folder.
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("real/sub")));
    QVERIFY(QFile::link(QStringLiteral("real/sub"), QFile::decodeName(at("link"))));
    const QByteArray input = writeTeam("real/team.tac");
    // Players taken in reverse order, so this file's bytes differ from team and any write over it
    // shows.
    const QByteArray other
        = tacticsBytes(400, [](int player, int area) { return fixtureCode(11 - player, area); });
    QFile otherFile(QFile::decodeName(at("team.tac")));
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    QCOMPARE(otherFile.write(other), other.size());
    otherFile.close();
    Command command;
    if (!standardOutput.isEmpty()) {
        command.output = Command::Output::file;
        // mid(1) drops the '@' before at() makes the path.
        command.outputFile = at(standardOutput.mid(1));
    }
    const Finished finished = tacdumpRun(arguments, command);
    // The real input is unchanged in every row.
    QCOMPARE(fileBytes(input), team);
    if (refused) {
        QCOMPARE(finished.status, 2);
        QVERIFY2(finished.err.endsWith(": The output would overwrite this tactics file\n"),
                 finished.err.constData());
        QCOMPARE(fileBytes(at("team.tac")), other);
    } else {
        QCOMPARE(finished.status, 0);
        QCOMPARE(finished.err, QByteArray());
        // Not refused: the other team.tac now holds a PNG.
        QVERIFY(fileBytes(at("team.tac")).startsWith("\x89PNG"));
    }
}

void TacdumpFilesTest::pictureTargets_data()
{
    // typeAfter is the lstat type of the target after the run; pictureThere says whether it must
    // hold the pitch picture.
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<mode_t>("typeAfter");
    QTest::addColumn<bool>("pictureThere");

    QTest::newRow("new file") << QByteArray("@new.png") << 0 << QByteArray() << mode_t(S_IFREG)
                              << true;
    QTest::newRow("file replaced")
        << QByteArray("@old.png") << 0 << QByteArray() << mode_t(S_IFREG) << true;
    QTest::newRow("symbolic link kept")
        << QByteArray("@link.png") << 0 << QByteArray() << mode_t(S_IFLNK) << true;
    // A full device of our own: a tacdump that replaced it would replace only this one.
    QTest::newRow("device written in place")
        << QByteArray("@full") << 1 << QByteArray("tacdump: @full: No space left on device\n")
        << mode_t(S_IFCHR) << false;
    QTest::newRow("folder") << QByteArray("@folder") << 1
                            << QByteArray("tacdump: @folder: Is a directory\n") << mode_t(S_IFDIR)
                            << false;
    // A link that leads nowhere, or round in a loop, is no picture to replace.
    QTest::newRow("dangling link") << QByteArray("@dangling.png") << 1
                                   << QByteArray("tacdump: @dangling.png: The symbolic link "
                                                 "leads to no file\n")
                                   << mode_t(S_IFLNK) << false;
    QTest::newRow("loop of links") << QByteArray("@loop.png") << 1
                                   << QByteArray("tacdump: @loop.png: Too many levels of "
                                                 "symbolic links\n")
                                   << mode_t(S_IFLNK) << false;
    // The parent folder is missing, so nothing can be made there; the target stays absent and its
    // type is 0.
    QTest::newRow("no such folder")
        << QByteArray("@nowhere/out.png") << 1
        << QByteArray("tacdump: @nowhere/out.png: No such file or directory\n") << mode_t(0)
        << false;
}

void TacdumpFilesTest::pictureTargets()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    QFETCH(mode_t, typeAfter);
    QFETCH(bool, pictureThere);

    const QByteArray old = "the picture of last week";
    {
        QFile file(QFile::decodeName(at("old.png")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        // 0640 differs from the mode a new file would get, so the permission check below can tell
        // a kept mode from a fresh one.
        QCOMPARE(::chmod(QFile::encodeName(file.fileName()).constData(), 0640), 0);
    }
    // After this setup the folder holds six entries: old.png, link.png, folder, dangling.png,
    // loop.png and team.tac.
    QVERIFY(QFile::link(QFile::decodeName(at("old.png")), QFile::decodeName(at("link.png"))));
    QVERIFY(QDir().mkdir(QFile::decodeName(at("folder"))));
    QCOMPARE(::symlink("missing.png", at("dangling.png").constData()), 0);
    // loop.png points at itself.
    QCOMPARE(::symlink("loop.png", at("loop.png").constData()), 0);
    writeTeam("team.tac");
    // The target is made absolute here, so tacdumpRun passes it on unchanged.
    if (target.startsWith('@')) {
        target = at(target.mid(1));
    }
    message.replace("@", at(""));
    // The device node is made only for the "device" row. When mknod fails for any reason, the row
    // is skipped.
    if (target.endsWith("/full")
        && ::mknod(target.constData(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        QSKIP("Making a device node needs root");
    }

    // Area 18 of team.tac drawn to the target.
    const Finished finished = tacdumpRun({ "--png", target, "--area", "18", "@team.tac" });
    QCOMPARE(finished.err, message);
    QCOMPARE(finished.status, status);
    // The type must match the row: the link stays a link, the device a character device, the
    // folder a folder.
    QCOMPARE(fileType(target), typeAfter);
    if (pictureThere) {
        QVERIFY(isPitchPng(fileBytes(target)));
        // The replaced file keeps its permissions, through the link too.
        if (target.endsWith("old.png") || target.endsWith("link.png")) {
            struct stat status
            {
            };
            QCOMPARE(::stat(at("old.png").constData(), &status), 0);
            QCOMPARE(status.st_mode & 07777, mode_t(0640));
        }
    } else {
        // In rows that fail, old.png keeps last week's bytes.
        QCOMPARE(fileBytes(at("old.png")), old);
    }
    // Nothing half-written is left behind.
    const bool added = target.endsWith("new.png") || target.endsWith("/full");
    // Example: "new file" expects 7 entries and "folder" expects 6. The device node also counts as
    // one, since it was made after the six in setup.
    QCOMPARE(namesIn(at("")).size(), 6 + (added ? 1 : 0));
}

void TacdumpFilesTest::replacedPictureKeepsWhatItHad()
{
    const QByteArray old = at("old.png");
    // Creates an empty old.png.
    QVERIFY(QFile(QFile::decodeName(old)).open(QIODevice::WriteOnly));
    const bool root = ::geteuid() == 0;
    if (root) {
        // As root, the file is given to another owner and group, so that keeping ownership is
        // really tested.
        QCOMPARE(::chown(old.constData(), 65534, 65534), 0);
    }
    // 02664 includes the set-group-id bit; the comparison below masks with 07777, so that bit must
    // survive too.
    QCOMPARE(::chmod(old.constData(), 02664), 0);
    if (!setAttribute(old.toStdString(), "user.comment", "keep")) {
        QSKIP("This file system keeps no extended attributes of users");
    }
    // An ACL entry for another user, read back as bytes so it can be compared after the run.
    QVERIFY(addUserAcl(old.toStdString(), 1234));
    const std::optional<std::string> acl = attribute(old.toStdString(), aclAttribute);
    QVERIFY(acl);
    struct stat before
    {
    };
    QCOMPARE(::stat(old.constData(), &before), 0);
    writeTeam("team.tac");

    const Finished finished = tacdumpRun({ "--png", "@old.png", "--area", "18", "@team.tac" });
    QCOMPARE(finished.err, QByteArray());
    QCOMPARE(finished.status, 0);
    QVERIFY(isPitchPng(fileBytes(old)));
    struct stat after
    {
    };
    QCOMPARE(::stat(old.constData(), &after), 0);
    // A new inode shows that the file was replaced rather than written in place; mode, owner,
    // group, attribute and ACL must still carry over.
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(attribute(old.toStdString(), "user.comment"), std::optional<std::string>("keep"));
    QCOMPARE(attribute(old.toStdString(), aclAttribute), acl);
    // Only the two names remain: no temporary is left beside the picture.
    QCOMPARE(namesIn(at("")), QStringList({ "old.png", "team.tac" }));
    // Skipped only at the end, so a run as another user still checks everything else.
    if (!root) {
        QSKIP("Keeping another user's ownership needs root; the rest was kept");
    }
}

void TacdumpFilesTest::pictureNotReplaced_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("message");
    // The message is compared whole, after "tacdump: <path>: ".
    QTest::newRow("hard link")
        << QByteArray("hard link")
        << QByteArray("Not replaced: a new file would not keep its other names (hard links)");
    QTest::newRow("write-protected, another's")
        << QByteArray("write-protected") << QByteArray("The file is not writable");
}

void TacdumpFilesTest::pictureNotReplaced()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, message);
    const QByteArray old = at("old.png");
    const QByteArray bytes = "the picture of last week";
    {
        QFile file(QFile::decodeName(old));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    writeTeam("team.tac");
    Command command;
    if (kind == "hard link") {
        // A second name raises old.png's link count to 2.
        QCOMPARE(::link(old.constData(), at("other.png").constData()), 0);
    } else {
        // Root's picture in a folder anyone may write: only the folder is theirs.
        QCOMPARE(::chmod(old.constData(), 0644), 0);
        // The folder is open to everyone, so whoever runs tacdump could make a temporary beside
        // old.png; the refusal must come from the file itself.
        QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0777), 0);
        // As root, tacdump runs as another user who cannot write old.png. Otherwise old.png is
        // made read-only (0444) for the test's own user.
        if (::geteuid() == 0) {
            command.user = 65534;
        } else {
            QCOMPARE(::chmod(old.constData(), 0444), 0);
        }
    }
    struct stat before
    {
    };
    QCOMPARE(::stat(old.constData(), &before), 0);
    const QStringList names = namesIn(at(""));

    const Finished finished
        = tacdumpRun({ "--png", "@old.png", "--area", "18", "@team.tac" }, command);
    QCOMPARE(finished.err, "tacdump: " + old + ": " + message + "\n");
    QCOMPARE(finished.status, 1);
    struct stat after
    {
    };
    QCOMPARE(::stat(old.constData(), &after), 0);
    // The same inode, bytes and names: nothing was replaced, and nothing was left behind.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(fileBytes(old), bytes);
    QCOMPARE(namesIn(at("")), names);
}

// No user can see whether a picture has attributes that only root can read: refusing them
// would refuse every picture, so it is replaced and that is said.
void TacdumpFilesTest::pictureReplacedWithoutUnseenAttributes()
{
    if (::geteuid() != 0) {
        // Only root can set a trusted attribute and run as another user.
        QSKIP("Setting trusted attributes and writing as another user needs root");
    }
    const QByteArray old = at("old.png");
    {
        QFile file(QFile::decodeName(old));
        // write returns 9, the length of "last week".
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("last week") == 9);
    }
    writeTeam("team.tac");
    // The other user owns the file and may write in the folder, so they may replace it, but they
    // cannot read its trusted attribute.
    QCOMPARE(::chown(old.constData(), 65534, 65534), 0);
    QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0777), 0);
    if (!setAttribute(old.toStdString(), "trusted.note", "keep")) {
        QSKIP("This file system keeps no trusted attributes");
    }
    Command command;
    command.user = 65534;
    const Finished finished
        = tacdumpRun({ "--png", "@old.png", "--area", "18", "@team.tac" }, command);
    // The note goes to standard error, yet the status is still 0.
    QCOMPARE(finished.err,
             "tacdump: " + old
                 + ": note: replaced without any extended attributes that only root can read, if "
                   "it had any\n");
    QCOMPARE(finished.status, 0);
    QVERIFY(isPitchPng(fileBytes(old)));
    // Only old.png and team.tac remain.
    QCOMPARE(namesIn(at("")), QStringList({ "old.png", "team.tac" }));
}

void TacdumpFilesTest::longestNameIsWritten()
{
    // A name as long as a name may be: no longer one can be made beside it.
    writeTeam("team.tac");
    // 255 is as long as a name may be, so the temporary beside it cannot get a longer name; 249 is
    // a shorter case.
    for (const int length : { 249, 255 }) {
        // Four bytes of ".png" plus 'p's fill the length; for 255 that is 251 'p's.
        const QByteArray name = QByteArray(length - 4, 'p') + ".png";
        // The first round makes the file, and the second replaces it.
        for (int round = 0; round < 2; ++round) {
            const Finished finished
                = tacdumpRun({ "--png", "@" + name, "--area", "18", "@team.tac" });
            QCOMPARE(finished.err, QByteArray());
            QCOMPARE(finished.status, 0);
            QVERIFY(isPitchPng(fileBytes(at(name))));
        }
    }
    // team.tac plus the two pictures.
    QCOMPARE(namesIn(at("")).size(), 3);
}

// A path as long as the system takes, new and then replaced: the temporary beside it, whose
// name is longer, is made relative to the folder.
void TacdumpFilesTest::longestPathIsWritten()
{
    writeTeam("team.tac");
    // The folder path is chosen so that folder + "/p.png" is PATH_MAX - 1 bytes long, as the next
    // check confirms.
    const std::string folder
        = deepFolder(QFile::encodeName(dir->path()).toStdString(), 5, PATH_MAX - 1);
    const QByteArray path = QByteArray::fromStdString(folder + "/p.png");
    QCOMPARE(path.size(), PATH_MAX - 1);
    for (int round = 0; round < 2; ++round) {
        const Finished finished = tacdumpRun({ "--png", path, "--area", "18", "@team.tac" });
        QCOMPARE(finished.err, QByteArray());
        QCOMPARE(finished.status, 0);
        QVERIFY(isPitchPng(fileBytes(path)));
        // After both rounds, p.png is the only entry in its folder.
        QCOMPARE(namesIn(QByteArray::fromStdString(folder)), QStringList({ "p.png" }));
    }
}

// The message is compared whole, after "tacdump: <path>: ".
void TacdumpFilesTest::pictureFailureToldAsItIs_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("append-only folder")
        << QByteArray("append-only")
        << QByteArray("The folder is append-only: files can be added to it, but not replaced");
    QTest::newRow("no room for an attribute")
        << QByteArray("full") << QByteArray("No space left on device");
}

// What the system refuses is told as itself, and nothing is left beside the old picture.
void TacdumpFilesTest::pictureFailureToldAsItIs()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, message);
    writeTeam("team.tac");
    QByteArray folder = at("");
    std::optional<SmallFileSystem> small;
    if (kind == "full") {
        // Room for the folder, the picture and a temporary, and for one attribute only.
        small.emplace(at("small").toStdString(), 4);
        if (!small->mounted()) {
            QSKIP("Mounting a tmpfs needs root");
        }
        // Everything below is made inside the small file system.
        folder = at("small/");
    }
    const QByteArray old = folder + "old.png";
    const QByteArray bytes = "the picture of last week";
    {
        QFile file(QFile::decodeName(old));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // A 600-byte attribute takes the room, so copying it onto a replacement fails.
    if (kind == "full" && !setAttribute(old.toStdString(), "user.note", std::string(600, 'n'))) {
        QSKIP("This tmpfs keeps no attributes of users");
    }
    if (kind == "append-only" && !setAppendOnly(folder.toStdString(), true)) {
        QSKIP("This file system or user cannot mark a folder append-only");
    }
    // Entries before and after the run, compared at the end to show nothing was left.
    const QStringList names = namesIn(folder);
    const Finished finished = tacdumpRun({ "--png", old, "--area", "18", "@team.tac" });
    const QStringList after = namesIn(folder);
    if (kind == "append-only") {
        // Append-only is cleared before any QCOMPARE, because a failing compare returns early and
        // would leave a folder that cannot be removed.
        QVERIFY(setAppendOnly(folder.toStdString(), false));
    }
    QCOMPARE(finished.err, "tacdump: " + old + ": " + message + "\n");
    QCOMPARE(finished.status, 1);
    // The old picture is unchanged.
    QCOMPARE(fileBytes(old), bytes);
    QCOMPARE(after, names);
}

void TacdumpFilesTest::pictureIntoFifo()
{
    writeTeam("team.tac");
    const QByteArray fifo = at("picture.fifo");
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // A reader that is there before tacdump, with room for the whole picture, so that the
    // writer needs no one reading at the same time.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    // The pipe buffer is raised to at least 1 MiB, so tacdump's writes never block while the test
    // waits in runCommand. The call returns the size actually set, which may be larger.
    QVERIFY(::fcntl(reader, F_SETPIPE_SZ, 1 << 20) >= (1 << 20));

    const Finished finished = tacdumpRun({ "--png", fifo, "--area", "18", "@team.tac" });
    QByteArray received;
    char chunk[65536];
    // tacdump has exited, so the loop ends with 0 once the buffer is empty and no writer is left.
    for (ssize_t got; (got = ::read(reader, chunk, sizeof chunk)) > 0;) {
        received.append(chunk, got);
    }
    ::close(reader);
    QCOMPARE(finished.err, QByteArray());
    QCOMPARE(finished.status, 0);
    // The FIFO is still a FIFO, not replaced by a regular file.
    QCOMPARE(fileType(fifo), mode_t(S_IFIFO));
    QVERIFY(isPitchPng(received));
}

void TacdumpFilesTest::standardOutputFailures_data()
{
    // output is an int so that -1 can mark the size-limit case, which Output has no member for.
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("output");
    QTest::addColumn<QByteArray>("reason");

    const int full = int(Command::Output::file);
    const int closed = int(Command::Output::closed);
    const int brokenPipe = int(Command::Output::brokenPipe);
    const int limited = -1; // a regular file that may not grow beyond 100 bytes
    QTest::newRow("JSON, full device") << QList<QByteArray> { "--json", "@team.tac" } << full
                                       << QByteArray("No space left on device");
    QTest::newRow("text, full device")
        << QList<QByteArray> { "@team.tac" } << full << QByteArray("No space left on device");
    QTest::newRow("picture, full device") << QList<QByteArray> { "--png", "-", "@team.tac" } << full
                                          << QByteArray("No space left on device");
    QTest::newRow("text, closed") << QList<QByteArray> { "@team.tac" } << closed
                                  << QByteArray("Bad file descriptor");
    QTest::newRow("JSON of two files, closed")
        << QList<QByteArray> { "--json", "@team.tac", "@team.tac" } << closed
        << QByteArray("Bad file descriptor");
    QTest::newRow("picture, closed") << QList<QByteArray> { "--png", "-", "@team.tac" } << closed
                                     << QByteArray("Bad file descriptor");
    QTest::newRow("text, pipe with no reader")
        << QList<QByteArray> { "@team.tac" } << brokenPipe << QByteArray("Broken pipe");
    QTest::newRow("JSON Lines, pipe with no reader")
        << QList<QByteArray> { "--json-lines", "@team.tac", "@team.tac" } << brokenPipe
        << QByteArray("Broken pipe");
    QTest::newRow("picture, pipe with no reader") << QList<QByteArray> { "--png", "-", "@team.tac" }
                                                  << brokenPipe << QByteArray("Broken pipe");
    QTest::newRow("help, full device")
        << QList<QByteArray> { "--help" } << full << QByteArray("No space left on device");
    QTest::newRow("version, full device")
        << QList<QByteArray> { "--version" } << full << QByteArray("No space left on device");
    QTest::newRow("help, closed") << QList<QByteArray> { "--help" } << closed
                                  << QByteArray("Bad file descriptor");
    QTest::newRow("version, pipe with no reader")
        << QList<QByteArray> { "--version" } << brokenPipe << QByteArray("Broken pipe");
    // Area 1's text is longer than 100 bytes.
    QTest::newRow("text, file that cannot grow") << QList<QByteArray> { "--area", "1", "@team.tac" }
                                                 << limited << QByteArray("File too large");
}

void TacdumpFilesTest::standardOutputFailures()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, output);
    QFETCH(QByteArray, reason);

    writeTeam("team.tac");
    Command command;
    if (output == int(Command::Output::file)) {
        command.output = Command::Output::file;
        // Every write to /dev/full fails with ENOSPC.
        command.outputFile = "/dev/full";
    } else if (output == int(Command::Output::closed)
               || output == int(Command::Output::brokenPipe)) {
        // Closed, or a pipe whose reader is gone, as runCommand sets up on POSIX.
        command.output = Command::Output(output);
    } else {
        command.output = Command::Output::file;
        command.outputFile = at("out.txt");
        // A write past 100 bytes of out.txt fails with EFBIG, shown as "File too large".
        command.fileSizeLimit = 100;
    }
    const Finished finished = tacdumpRun(arguments, command);
    // The message names "standard output", not a path, and the status is 1, even for --help and
    // --version.
    QCOMPARE(finished.err, "tacdump: standard output: " + reason + "\n");
    QCOMPARE(finished.status, 1);
    // The input is unchanged in every row.
    QCOMPARE(fileBytes(at("team.tac")), team);
}

void TacdumpFilesTest::drawsWithoutDisplay_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("X11 and no display") << QByteArray("xcb");
    QTest::newRow("Wayland and no compositor") << QByteArray("wayland");
    QTest::newRow("a platform that does not exist") << QByteArray("no-such-platform");
}

void TacdumpFilesTest::drawsWithoutDisplay()
{
    QFETCH(QByteArray, platform);

    writeTeam("team.tac");
    Command command;
    // The platform is forced, both display variables are removed, and the runtime folder is the
    // test's folder rather than the user's.
    command.environment = { { "QT_QPA_PLATFORM", platform },
                            { "DISPLAY", std::nullopt },
                            { "WAYLAND_DISPLAY", std::nullopt },
                            { "XDG_RUNTIME_DIR", at("") } };
    const Finished finished
        = tacdumpRun({ "--png", "@out.png", "--area", "18", "@team.tac" }, command);
    // No warning at all on standard error, and status 0, even for a platform that does not exist.
    QCOMPARE(finished.err, QByteArray());
    QCOMPARE(finished.status, 0);
    QVERIFY(isPitchPng(fileBytes(at("out.png"))));
}

void TacdumpFilesTest::failedReadIsNoEmptyFile_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    // tacdump opens its own /proc/self/mem.
    QTest::newRow("text") << QList<QByteArray> { "/proc/self/mem" };
    QTest::newRow("one area") << QList<QByteArray> { "--area", "18", "/proc/self/mem" };
    QTest::newRow("JSON") << QList<QByteArray> { "--json", "/proc/self/mem" };
    QTest::newRow("picture") << QList<QByteArray> { "--png", "@out.png", "/proc/self/mem" };
}

// tacdump's own memory, whose first page is never mapped: every read fails with EIO.
void TacdumpFilesTest::failedReadIsNoEmptyFile()
{
    QFETCH(QList<QByteArray>, arguments);

    const Finished finished = tacdumpRun(arguments);
    // The same message and status 2 in every mode.
    QCOMPARE(finished.err, QByteArray("tacdump: /proc/self/mem: Input/output error\n"));
    QCOMPARE(finished.status, 2);
    // Nothing on standard output, and for the picture no out.png or temporary: the folder stays
    // empty.
    QCOMPARE(finished.out, QByteArray());
    QVERIFY(namesIn(at("")).isEmpty());
}

// Opening a FIFO to refuse it would release a writer waiting on it, which would then die of
// SIGPIPE: the FIFO is not even opened.
void TacdumpFilesTest::fifoIsNotOpened()
{
    const QByteArray fifo = at("pipe.tac");
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    // Records any open of the FIFO; lstat and stat on it cause no event.
    QVERIFY(::inotify_add_watch(watcher, fifo.constData(), IN_OPEN) >= 0);

    const Finished finished = tacdumpRun({ fifo });
    QCOMPARE(finished.err, "tacdump: " + fifo + ": Not a regular file\n");
    QCOMPARE(finished.status, 2);
    alignas(inotify_event) char events[4096];
    // The watcher is non-blocking, so -1 (EAGAIN) means no open was recorded.
    QCOMPARE(::read(watcher, events, sizeof events), ssize_t(-1));
    ::close(watcher);
}

void TacdumpFilesTest::namesAreBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("exists");
    // shown is how tacdump writes the name: in $'...' with octal escapes when it holds a control
    // or non-UTF-8 byte, otherwise in plain single quotes. '@' stands for the folder.
    QTest::addColumn<QByteArray>("shown");

    // Example: byte 0xFF is shown as \377.
    QTest::newRow("byte that is not UTF-8")
        << QByteArray("bad\xff.tac") << true << QByteArray("$'@bad\\377.tac'");
    QTest::newRow("missing, with a newline")
        << QByteArray("missing\nfile.tac") << false << QByteArray("$'@missing\\nfile.tac'");
    QTest::newRow("escape sequence")
        << QByteArray("\x1b]0;owned\x07.tac") << true << QByteArray("$'@\\033]0;owned\\a.tac'");
    QTest::newRow("unit separator, the last control")
        << QByteArray("a\x1f.tac") << true << QByteArray("$'@a\\037.tac'");
    QTest::newRow("space") << QByteArray("my team.tac") << true << QByteArray("'@my team.tac'");
    QTest::newRow("quote and backslash")
        << QByteArray("say \"4\\4\".tac") << true << QByteArray("'@say \"4\\4\".tac'");
}

void TacdumpFilesTest::namesAreBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, exists);
    QFETCH(QByteArray, shown);

    shown.replace("@", at(""));
    // A missing file is only named, never written.
    const QByteArray path = exists ? writeTeam(name) : at(name);
    const Finished text = tacdumpRun({ "--area", "18", path });
    if (exists) {
        QCOMPARE(text.err, QByteArray());
        QCOMPARE(text.status, 0);
        // The report begins with the quoted name, a blank line, then the area heading.
        QVERIFY(text.out.startsWith("File: " + shown + "\n\nArea 18\n"));

        // JSON holds the name as text, what is not UTF-8 in it replaced.
        const Finished json = tacdumpRun({ "--json", "--area", "18", path });
        QCOMPARE(json.status, 0);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // QString::fromUtf8 replaces the bytes that are not UTF-8, the same way the JSON "file"
        // value must.
        QCOMPARE(document["file"].toString(), QString::fromUtf8(path));
        // No control character goes out raw, inside a string or out of it.
        for (const char byte : json.out) {
            // Bytes of 0x80 and up pass, since they are compared as unsigned; only raw controls
            // other than newline fail.
            QVERIFY2(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n',
                     qPrintable(QStringLiteral("byte %1").arg(int(byte))));
        }

        // The picture goes to a name of the same bytes.
        const QByteArray picture = path + ".png";
        // The picture name carries the same odd bytes, followed by ".png".
        const Finished drawn = tacdumpRun({ "--png", picture, "--area", "18", path });
        QCOMPARE(drawn.status, 0);
        QVERIFY(isPitchPng(fileBytes(picture)));
    } else {
        // The error uses the same quoted form, and a missing input is status 2.
        QCOMPARE(text.err, "tacdump: " + shown + ": No such file or directory\n");
        QCOMPARE(text.status, 2);
    }
}

void TacdumpFilesTest::severalFiles_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    // shownFiles lists the reports in output order, duplicates kept, with the folder written as
    // '@'.
    QTest::addColumn<QList<QByteArray>>("shownFiles");
    QTest::addColumn<QByteArray>("errors");
    QTest::addColumn<int>("status");

    QTest::newRow("two tables") << QList<QByteArray> { "@a.tac", "@b.tac" }
                                << QList<QByteArray> { "@a.tac", "@b.tac" } << QByteArray() << 0;
    QTest::newRow("one area of three files")
        << QList<QByteArray> { "--area", "18", "@b.tac", "@a.tac", "@b.tac" }
        << QList<QByteArray> { "@b.tac", "@a.tac", "@b.tac" } << QByteArray() << 0;
    // A failing file does not stop the later ones, yet the status becomes 2.
    QTest::newRow("a missing file and a folder between")
        << QList<QByteArray> { "@a.tac", "@missing.tac", "/", "@b.tac" }
        << QList<QByteArray> { "@a.tac", "@b.tac" }
        << QByteArray("tacdump: @missing.tac: No such file or directory\n"
                      "tacdump: /: Is a directory\n")
        << 2;
    // Nothing is reported at all.
    QTest::newRow("none to read") << QList<QByteArray> { "@missing.tac", "/proc/self/mem" }
                                  << QList<QByteArray> {}
                                  << QByteArray("tacdump: @missing.tac: No such file or directory\n"
                                                "tacdump: /proc/self/mem: Input/output error\n")
                                  << 2;
}

void TacdumpFilesTest::severalFiles()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QList<QByteArray>, shownFiles);
    QFETCH(QByteArray, errors);
    QFETCH(int, status);

    writeTeam("a.tac");
    writeTeam("b.tac");
    // Only errors need '@' replaced; shownFiles is compared after the folder is turned back into
    // '@'.
    errors.replace("@", at(""));
    const Finished finished = tacdumpRun(arguments);
    QCOMPARE(finished.err, errors);
    QCOMPARE(finished.status, status);

    // Each report whole, in turn, a blank line between two.
    QList<QByteArray> reports = finished.out.split('\n');
    QList<QByteArray> files;
    // A "File: " line must be the first line or follow an empty one, so that reports are separated
    // by a blank line.
    for (qsizetype line = 0; line < reports.size(); ++line) {
        if (reports[line].startsWith("File: ")) {
            QVERIFY(line == 0 || reports[line - 1].isEmpty());
            // mid(6) drops "File: ".
            files << reports[line].mid(6).replace(at(""), "@");
        }
    }
    QCOMPARE(files, shownFiles);
    // One "Reach:" line for each report shows that each report is whole.
    QCOMPARE(finished.out.count("\nReach: "), shownFiles.size());
}

void TacdumpFilesTest::severalFilesAsJsonLines()
{
    const QByteArray a = writeTeam("a.tac");
    QFile shortFile(QFile::decodeName(at("short.tac")));
    // short.tac holds only the first 200 bytes of team.
    QVERIFY(shortFile.open(QIODevice::WriteOnly) && shortFile.write(team.left(200)) == 200);
    shortFile.close();

    const Finished finished
        = tacdumpRun({ "--json", "--area", "16", "@a.tac", "@missing.tac", "@short.tac" });
    // The missing file gives status 2 and an error line, but no JSON line.
    QCOMPARE(finished.status, 2);
    QCOMPARE(finished.err, "tacdump: " + at("missing.tac") + ": No such file or directory\n");
    QVERIFY(finished.out.endsWith('\n'));
    // One compact object per line for each file read, in order.
    const QList<QByteArray> lines = finished.out.chopped(1).split('\n');
    QCOMPARE(lines.size(), 2);
    const struct
    {
        QByteArray file;
        int reach;
        QJsonValue sixthCode;
    } expected[] = { { a, 359, fixtureCode(6, 16) }, { at("short.tac"), 200, fixtureCode(6, 16) } };
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(lines[index], &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object["format"], QJsonValue(2));
        QCOMPARE(object["file"].toString().toUtf8(), expected[index].file);
        QCOMPARE(object["reach"], QJsonValue(expected[index].reach));
        // players[5] is the sixth player.
        QCOMPARE(object["areas"][0]["players"][5]["code"], expected[index].sixthCode);
        // The same object as the file's JSON on its own, over many lines.
        const Finished alone = tacdumpRun({ "--json", "--area", "16", expected[index].file });
        // Alone, the JSON is spread over many lines, yet parses to the same object as the compact
        // line.
        QVERIFY(alone.out.count('\n') > 100);
        QCOMPARE(QJsonDocument::fromJson(alone.out).object(), object);
    }
    // Every area, codes that name no cell among them.
    const Finished all = tacdumpRun({ "--json", "@a.tac", "@short.tac" });
    QCOMPARE(all.status, 0);
    const QList<QByteArray> allLines = all.out.chopped(1).split('\n');
    QCOMPARE(allLines.size(), 2);
    // The first line matches a.tac's JSON on its own.
    QCOMPARE(QJsonDocument::fromJson(allLines[0]).object(),
             QJsonDocument::fromJson(tacdumpRun({ "--json", "@a.tac" }).out).object());
}

void TacdumpFilesTest::jsonLinesWhateverTheCount_data()
{
    QTest::addColumn<QList<QByteArray>>("files");
    // status is 2 when a file cannot be read, yet the readable ones are still written.
    QTest::addColumn<int>("status");

    QTest::newRow("one file") << QList<QByteArray> { "@a.tac" } << 0;
    QTest::newRow("one file, one area") << QList<QByteArray> { "--area", "18", "@a.tac" } << 0;
    QTest::newRow("two files") << QList<QByteArray> { "@a.tac", "@a.tac" } << 0;
    QTest::newRow("one read of two") << QList<QByteArray> { "@a.tac", "@missing.tac" } << 2;
}

void TacdumpFilesTest::jsonLinesWhateverTheCount()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(int, status);

    writeTeam("a.tac");
    // --json-lines writes one line for each file even when there is only one file.
    const Finished finished = tacdumpRun(QList<QByteArray> { "--json-lines" } + files);
    QCOMPARE(finished.status, status);
    QVERIFY(finished.out.endsWith('\n'));
    const QList<QByteArray> lines = finished.out.chopped(1).split('\n');
    // One line for each "@a.tac" in the arguments; the missing file gives none.
    QCOMPARE(lines.size(), files.count("@a.tac"));
    QList<QByteArray> alone = files;
    alone.removeAll("@missing.tac");
    // The expected object comes from --json with the arguments up to the first "@a.tac", the
    // missing file removed. For example, {"--area", "18", "@a.tac"} keeps the area, and {"@a.tac",
    // "@a.tac"} becomes {"@a.tac"}.
    alone = alone.mid(0, alone.indexOf("@a.tac") + 1);
    const QJsonObject expected
        = QJsonDocument::fromJson(tacdumpRun(QList<QByteArray> { "--json" } + alone).out).object();
    // A non-empty expectation keeps a failed parse, which yields an empty object, from matching.
    QVERIFY(!expected.isEmpty());
    for (const QByteArray &line : lines) {
        QJsonParseError error;
        QCOMPARE(QJsonDocument::fromJson(line, &error).object(), expected);
        QCOMPARE(error.error, QJsonParseError::NoError);
    }
}

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TacdumpFilesTest)
#include "tacdump_files_test.moc"
