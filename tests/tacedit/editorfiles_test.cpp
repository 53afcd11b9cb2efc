/*
 * Tests of the editor's file handling: opening, saving, Save As, the questions asked before a file
 * is replaced or overwritten, and the recent files list. Each test builds an EditorWindow on
 * FakePrompts, whose queued answers (openAnswers, saveAnswers, askAnswers) play the user and whose
 * records (asked, told, saveCalls) are checked afterwards. init gives every test a fresh temporary
 * folder holding team.tac from the editor fixture, with `original` as its bytes and `ours` as the
 * bytes expected once player 1 is moved to 0x77 in area 18. Cases that need another user, a file
 * size limit or a question nobody answers run the savechild program through runSaveChild and check
 * what it prints. Cases needing root, a privilege or a file system feature skip themselves when it
 * is not available.
 */
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/recentfiles.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include "tests/support/asnobody.h"
#include "tests/support/fileattributes.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/scratchdir.h"
#include "tests/support/smallfilesystem.h"
#include "tests/support/tacticsfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

/// Opening, saving and the questions around them; saves that fail leave the old file whole and
/// the edits in the window.
class EditorFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void openRefusesWhatIsNoTacticsFile_data();
    void openRefusesWhatIsNoTacticsFile();
    void shortFileIsExtendedOnSave();
    void untitledSavesThroughSaveAs();
    void newStartsFromEachSample_data();
    void newStartsFromEachSample();
    void saveAsAsksBeforeReplacingAnotherFile_data();
    void saveAsAsksBeforeReplacingAnotherFile();
    void fileChangedOnDiskAsksBeforeOverwriting_data();
    void fileChangedOnDiskAsksBeforeOverwriting();
    void savedWhereItWasRead_data();
    void savedWhereItWasRead();
    void exportKnowsTheTacticReadThroughALink();
    void recentFilesListEachFileOnce_data();
    void recentFilesListEachFileOnce();
    void saveKeepsPermissionsAndLinks();
    void saveKeepsOwnerModeAndAttributes();
    void saveAsRefusesWhatCannotBeReplaced_data();
    void saveAsRefusesWhatCannotBeReplaced();
    void saveAsksBeforeSplittingHardLinks_data();
    void saveAsksBeforeSplittingHardLinks();
    void longestNamesAreSaved();
    void staleTemporariesAreRemoved();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void teammateIsAskedBeforeTakingTheFile();
    void changeWhileAQuestionIsOpenIsAskedAbout_data();
    void changeWhileAQuestionIsOpenIsAskedAbout();
    void goneFolderOffersSaveElsewhere_data();
    void goneFolderOffersSaveElsewhere();
    void appendOnlyFolderIsToldAndKeptClean();
    void stickyFolderIsToldWithoutAsking();
    void hiddenAttributesAreAskedAbout();
    void hiddenAttributesAreLetGoOncePerFile();
    void fullFileSystemIsToldNotAsked();
    void longestPathIsSaved();

private:
    // Queues `path` as the open dialog's next answer and triggers the Open action, so the editor
    // opens it as if the user had picked it.
    void open(EditorWindow &window, FakePrompts &fake, const QString &path);
    // Drops the marker on the middle of the cell so it lands on exactly `code` in the selected
    // area; the check fails the test at once if it snapped anywhere else.
    void moveCentrePlayer(EditorWindow &window, int player, int code);
    /// Runs savechild on the team file, under a file size limit (0 for none) and as the user
    /// nobody when asked; `out` is what it printed.
    void runSaveChild(int sizeLimit, bool dropRoot, QString &out);
    /// The question asked when the file on disk changed since it was opened or saved.
    static QString changedOnDiskQuestion(const QString &name);

    // Lives for the whole run: XDG_CONFIG_HOME points here, so the recent files and other settings
    // never reach the real user's configuration.
    QTemporaryDir settingsDir;
    // A pointer so that init can replace it with a new folder before every test; the old
    // QTemporaryDir removes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> dir;
    QString team;
    // The bytes team.tac holds before any save; a save that is refused or cancelled must leave
    // exactly these.
    QByteArray original;
    QByteArray ours; // original with player 1 moved to 77 in the centre area
};

// Runs once, before any QSettings is made, so every later QSettings finds its file under the
// scratch folder, named after this organisation and application.
void EditorFilesTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("tacview"));
    QCoreApplication::setApplicationName(QStringLiteral("tacedit"));
}

// Runs before each test: links, modes, attributes and leftovers made by one test cannot reach the
// next.
void EditorFilesTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    original = editorFixture();
    team = writeFixture(*dir, QStringLiteral("team.tac"), original);
    ours = original;
    // The same edit moveCentrePlayer(window, 1, 0x77) makes, written straight into the bytes for
    // comparison with a saved file.
    ours[byteOffset(1, 18)] = char(0x77);
}

void EditorFilesTest::open(EditorWindow &window, FakePrompts &fake, const QString &path)
{
    // The fake dialog hands out its answers in order, so this path is used by the Open action
    // triggered next.
    fake.openAnswers.append(path);
    action(window, "open")->trigger();
}

void EditorFilesTest::moveCentrePlayer(EditorWindow &window, int player, int code)
{
    window.pitch()->dropAt(player, markerMiddle(code));
    QCOMPARE(int(window.document()->tactic().code(player, window.selectedArea())), code);
}

// Each row names a path that Open must refuse and the system's reason, quoted in the message the
// user is told.
void EditorFilesTest::openRefusesWhatIsNoTacticsFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.tac"
                             << "No such file or directory";
    QTest::newRow("directory") << "folder.tac"
                               << "Is a directory";
    QTest::newRow("fifo") << "pipe.tac"
                          << "Not a regular file";
    // 65537 bytes is one more than 64 KiB; longest.tac, at 65536 bytes, is the largest size
    // allowed to open.
    QTest::newRow("over 64 KiB") << "long.tac"
                                 << "Too long for a tactics file (over 64 KiB)";
}

void EditorFilesTest::openRefusesWhatIsNoTacticsFile()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // All the obstacles are made on every run, whichever row is running, so each row's name finds
    // its kind of file.
    QVERIFY(QDir(dir->path()).mkdir("folder.tac"));
    QCOMPARE(::mkfifo(QFile::encodeName(dir->filePath("pipe.tac")).constData(), 0600), 0);
    writeFixture(*dir, "long.tac", QByteArray(65537, '\x01'));
    writeFixture(*dir, "longest.tac", QByteArray(65536, '\x01'));

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    // The window now has unsaved changes, so the next Open first asks whether to discard them.
    moveCentrePlayer(window, 1, 0x77);

    // Unsaved changes are kept when the file to open is refused.
    const QString path = dir->filePath(name);
    // The one answer goes to the unsaved-changes question; a single question asked shows the
    // refusal came without asking anything more.
    fake.askAnswers = { "Discard" };
    open(window, fake, path);
    QCOMPARE(fake.asked.size(), 1);
    QCOMPARE(fake.told,
             QStringList(
                 { QStringLiteral("The file could not be opened:\n%1\n\n%2").arg(path, reason) }));
    QCOMPARE(window.document()->path(), team);
    QCOMPARE(window.document()->tactic().code(1, 18), 0x77);
    QVERIFY(window.isWindowModified());

    // The longest a tactics file may be opens, once the user says so.
    fake.askAnswers = { "Discard", "Open" };
    open(window, fake, dir->filePath("longest.tac"));
    QVERIFY2(fake.asked.last().contains("does not look like a tactics file"),
             qPrintable(fake.asked.last()));
    QCOMPARE(window.document()->path(), dir->filePath("longest.tac"));
    // Still one message told: the longest file opened with a question, not an error.
    QCOMPARE(fake.told.size(), 1);
}

void EditorFilesTest::shortFileIsExtendedOnSave()
{
    // 200 bytes reach player 6's block: players 1 to 5 are placed, the others are not.
    const QByteArray bytes = original.left(200);
    // Cut at 200 bytes, the file is shorter than a full tactics file, so opening it asks first,
    // answered "Open".
    const QString path = writeFixture(*dir, QStringLiteral("short.tac"), bytes);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    fake.askAnswers = { "Open" };
    open(window, fake, path);
    QCOMPARE(fake.asked.size(), 1);
    // Player 10's byte lies past the 200 read, so the save has to write it as well as fill
    // everything up to the full size.
    moveCentrePlayer(window, 10, 0xE7);
    action(window, "save")->trigger();
    QVERIFY(fake.told.isEmpty());

    const QByteArray saved = fileBytes(path);
    // A saved tactics file is always 359 bytes, however short the file it was read from.
    QCOMPARE(saved.size(), 359);
    QCOMPARE(saved.left(200), bytes);
    // Every byte past the old end must be 0xFF, unplaced, except player 10's in area 18, which
    // holds 0xE7; for example, offset 250 is 0xFF unless it is byteOffset(10, 18).
    for (int offset = 200; offset < 359; ++offset) {
        const int expected = offset == byteOffset(10, 18) ? 0xE7 : 0xFF;
        QCOMPARE(int(static_cast<unsigned char>(saved[offset])), expected);
    }
    QVERIFY(!window.isWindowModified());
}

void EditorFilesTest::untitledSavesThroughSaveAs()
{
    const QString path = dir->filePath("new.tac");
    FakePrompts fake;
    // The first save dialog returns an empty path, the user cancelling; the second returns `path`.
    fake.saveAnswers = { QString(), path };
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    moveCentrePlayer(window, 1, 0x77);

    // Cancelled, then given a path.
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.isWindowModified());
    action(window, "save")->trigger();
    // Both Ctrl+S and the Save action reached the save dialog: an untitled tactic has no path to
    // save to.
    QCOMPARE(fake.saveCalls.size(), 2);
    // The filter list is pairs of name and pattern separated by NUL characters: "Tactics files"
    // for *.tac and "All files" for *.
    QCOMPARE(fake.saveCalls[1].filterList,
             QStringLiteral("Tactics files") + QChar(0) + "*.tac" + QChar(0) + "All files"
                 + QChar(0) + "*");
    QCOMPARE(fake.saveCalls[1].title, std::optional<QString>(QStringLiteral("Save File")));
    QCOMPARE(fake.saveCalls[1].defaultExt, std::optional<QString>(QStringLiteral("tac")));
    QVERIFY(fake.asked.isEmpty());

    // A new window starts from the 4-4-2 sample, so the saved file must match it but for the one
    // byte moved.
    QFile sample(QStringLiteral(TACEDIT_EXAMPLES "/442.tac"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const QByteArray saved = fileBytes(path);
    QCOMPARE(differingOffsets(sample.readAll(), saved), QList<int>({ byteOffset(1, 18) }));
    QCOMPARE(window.windowTitle(), QStringLiteral("new.tac[*] \u2014 tacedit"));
    QVERIFY(!window.isWindowModified());
    // The file just saved heads the recent files list.
    QCOMPARE(QSettings().value("recentFiles").toStringList().value(0), path);
}

void EditorFilesTest::newStartsFromEachSample_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Row names are the menu's formations; their sample file drops the hyphens, for example
    // "4-2-3-1" reads 4231.tac.
    for (const char *name : { "4-4-2", "4-3-3", "3-5-2", "4-2-3-1", "3-4-3", "5-3-2", "4-1-4-1" }) {
        QTest::newRow(name) << name << QString(name).remove(u'-') + QStringLiteral(".tac");
    }
}

void EditorFilesTest::newStartsFromEachSample()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    // Each sample has its own action, named "new " followed by the formation.
    QAction *entry = action(window, QStringLiteral("new ") + name);
    QVERIFY(entry);
    QCOMPARE(entry->text(), name);
    entry->trigger();
    QFile sample(QStringLiteral(TACEDIT_EXAMPLES "/") + file);
    QVERIFY(sample.open(QIODevice::ReadOnly));
    // The new tactic's bytes are the sample's byte for byte, and the window counts as unmodified.
    const std::vector<std::uint8_t> saved = window.document()->tactic().bytesToSave();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(saved.data()), qsizetype(saved.size())),
             sample.readAll());
    QCOMPARE(window.resultText(), QStringLiteral("New tactic from the %1 sample.").arg(name));
    QVERIFY(!window.isWindowModified());
}

void EditorFilesTest::saveAsAsksBeforeReplacingAnotherFile_data()
{
    // An empty target means Save As over the file that is open.
    QTest::addColumn<QString>("target"); // "" for the open file itself
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("written");
    QTest::newRow("another file, replaced") << "other.tac"
                                            << "Replace" << true << true;
    QTest::newRow("another file, cancelled") << "other.tac"
                                             << "Cancel" << true << false;
    QTest::newRow("a new file") << "new.tac" << QString() << false << true;
    // Saving as the open file's own path replaces nothing else, so no question is asked.
    QTest::newRow("the open file") << QString() << QString() << false << true;
}

void EditorFilesTest::saveAsAsksBeforeReplacingAnotherFile()
{
    QFETCH(QString, target);
    QFETCH(QString, answer);
    QFETCH(bool, asks);
    QFETCH(bool, written);
    const QByteArray otherBytes = tacticsBytes(359);
    writeFixture(*dir, "other.tac", otherBytes);
    // Taken before the save, to show that a cancelled Save As leaves the target as it was.
    const QString path = target.isEmpty() ? team : dir->filePath(target);
    const QByteArray before = fileBytes(path);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    // Queued only after open, so the Open dialog does not use these answers.
    fake.saveAnswers = { path };
    fake.askAnswers = { answer };
    action(window, "saveAs")->trigger();

    QCOMPARE(fake.asked.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(fake.asked[0],
                 QStringLiteral("\u201Cother.tac\u201D already exists. Replace it?"));
    }
    if (written) {
        QByteArray expected = original;
        expected[byteOffset(1, 18)] = char(0x77);
        QCOMPARE(fileBytes(path), expected);
        QCOMPARE(window.document()->path(), path);
        QCOMPARE(window.windowTitle(), QFileInfo(path).fileName() + "[*] \u2014 tacedit");
    } else {
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(window.document()->path(), team);
    }
    // The window stays modified exactly when nothing was written.
    QCOMPARE(window.isWindowModified(), !written);
    // A Save As elsewhere must leave the file that was open untouched.
    if (path != team) {
        QCOMPARE(fileBytes(team), original);
    }
}

void EditorFilesTest::fileChangedOnDiskAsksBeforeOverwriting_data()
{
    // rewrite keeps the same file and inode, rename puts another file in its place, remove deletes
    // it, and touch changes only its modification time.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("answer");
    QTest::newRow("rewritten in place, cancelled") << "rewrite"
                                                   << "Cancel";
    QTest::newRow("renamed over, cancelled") << "rename"
                                             << "Cancel";
    QTest::newRow("removed, cancelled") << "remove"
                                        << "Cancel";
    QTest::newRow("rewritten in place, overwritten") << "rewrite"
                                                     << "Overwrite";
    QTest::newRow("renamed over, overwritten") << "rename"
                                               << "Overwrite";
    // A new modification time with the same bytes draws no question.
    QTest::newRow("touched only: no question") << "touch" << QString();
}

void EditorFilesTest::fileChangedOnDiskAsksBeforeOverwriting()
{
    QFETCH(QString, change);
    QFETCH(QString, answer);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);

    QByteArray replacement = original;
    // What someone else wrote: player 2 in area 18 set to 0xE0, a change of its own distinct from
    // the window's.
    replacement[byteOffset(2, 18)] = char(0xE0);
    if (change == "rewrite") {
        QFile file(team);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // ReadWrite does not truncate; the replacement has the file's own length, so every byte is
        // rewritten in place.
        QCOMPARE(file.write(replacement), replacement.size());
    } else if (change == "rename") {
        const QString other = writeFixture(*dir, "new.tac", replacement);
        // rename replaces team.tac with a different file under the same name.
        QVERIFY(::rename(QFile::encodeName(other), QFile::encodeName(team)) == 0);
    } else if (change == "remove") {
        QVERIFY(QFile::remove(team));
    } else {
        QFile file(team);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
        // A touch leaves the bytes as they were, so the file still holds the original.
        replacement = original;
    }

    // One answer, for two saves in a row: with Cancel both saves ask, two questions; with
    // Overwrite the first save writes and the second finds nothing changed, one question.
    fake.askAnswers = { answer };
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    action(window, "save")->trigger();
    QByteArray ours = original;
    ours[byteOffset(1, 18)] = char(0x77);
    if (change == "touch") {
        QVERIFY(fake.asked.isEmpty());
        QCOMPARE(fileBytes(team), ours);
        return;
    }
    QCOMPARE(fake.asked.size(), answer == "Cancel" ? 2 : 1);
    QCOMPARE(fake.asked[0],
             QStringLiteral("\u201Cteam.tac\u201D has changed on disk since it was opened or last "
                            "saved. Overwrite it with this tactic?"));
    if (answer == "Cancel") {
        // A removed file stays removed when the overwrite is cancelled.
        QCOMPARE(QFile::exists(team), change != "remove");
        if (change != "remove") {
            QCOMPARE(fileBytes(team), replacement);
        }
        QCOMPARE(window.document()->tactic().code(1, 18), 0x77);
        QVERIFY(window.isWindowModified());
    } else {
        QCOMPARE(fileBytes(team), ours);
        QVERIFY(!window.isWindowModified());
    }
    QVERIFY(fake.told.isEmpty());
}

void EditorFilesTest::savedWhereItWasRead_data()
{
    // In the folder `top`, "link" leads to real/sub and real/team.tac is the tactic read; the
    // letters of "link/../team.tac" say top/team.tac, another tactic. %1 stands for top.
    QTest::addColumn<QString>("spelling");
    // Whether the working folder is `top` itself or top/link, where ".." is real, not top.
    QTest::addColumn<bool>("fromTop");
    QTest::newRow("relative, from the folder") << QStringLiteral("link/../team.tac") << true;
    // As a shell there gives "$PWD/../team.tac".
    QTest::newRow("absolute, inside the linked folder")
        << QStringLiteral("%1/link/../team.tac") << false;
}

// A tactic belongs to the file the system read, whatever way the path took to it: its save
// lands there, asks nothing, and leaves the file that the path's letters name alone.
void EditorFilesTest::savedWhereItWasRead()
{
    QFETCH(QString, spelling);
    QFETCH(bool, fromTop);

    const QString top = dir->path();
    QVERIFY(QDir(top).mkpath(QStringLiteral("real/sub")));
    // A relative link target, resolved from the link's own folder: top/link leads to top/real/sub.
    QVERIFY(QFile::link(QStringLiteral("real/sub"), dir->filePath(QStringLiteral("link"))));
    const QString real = writeFixture(*dir, QStringLiteral("real/team.tac"), original);
    QByteArray other = original;
    other[byteOffset(2, 18)] = char(0x42);
    // top/team.tac differs at player 2's byte, so a save that went there, or a read from there,
    // would show.
    const QString otherPath = writeFixture(*dir, QStringLiteral("team.tac"), other);
    const QString before = QDir::currentPath();
    // The scope guard puts the working folder back even when a failed check leaves the test early.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(fromTop ? top : top + QStringLiteral("/link")));
    // Fills in the absolute spelling's folder; the relative spelling has no %1 and is left as it
    // is.
    const QString path = QString(spelling).replace(QStringLiteral("%1"), top);
    // Only this test's opens may be in the list compared below.
    QSettings().remove(QStringLiteral("recentFiles"));

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, path);
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));
    // The document keeps the canonical path of the file the system read, real/team.tac.
    QCOMPARE(window.document()->path(), QFileInfo(real).canonicalFilePath());
    moveCentrePlayer(window, 1, 0x77);
    action(window, "save")->trigger();

    QVERIFY2(fake.asked.isEmpty(), qPrintable(fake.asked.join(u'\n')));
    QVERIFY(fake.told.isEmpty());
    QCOMPARE(fileBytes(real), ours);
    QCOMPARE(fileBytes(otherPath), other);
    QCOMPARE(window.resultText(), QStringLiteral("Saved \u201Cteam.tac\u201D."));
    // The recent files list holds that canonical path, not the spelling typed.
    QCOMPARE(RecentFiles().paths(), QStringList { window.document()->path() });

    // The file read through the link and by its own path is one file: listed once.
    open(window, fake, real);
    open(window, fake, path);
    QCOMPARE(RecentFiles().paths(), QStringList { window.document()->path() });
}

// Read as link/../team.tac, the open tactic is real/team.tac: a picture is refused there, and
// the team.tac that the letters name is another file, no open tactic.
void EditorFilesTest::exportKnowsTheTacticReadThroughALink()
{
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("real/sub")));
    QVERIFY(QFile::link(QStringLiteral("real/sub"), dir->filePath(QStringLiteral("link"))));
    const QString real = writeFixture(*dir, QStringLiteral("real/team.tac"), original);

    FakePrompts fake;
    // The picture is to be written over real/team.tac, the tactic open in the window, though it
    // was opened by another spelling.
    fake.saveAnswers << real;
    EditorWindow window(fake.prompts());
    open(window, fake, dir->filePath(QStringLiteral("link/../team.tac")));
    action(window, "exportPicture")->trigger();

    // Refused without a question, and the tactic file keeps its bytes.
    QCOMPARE(fake.asked, QStringList());
    QCOMPARE(fake.told.size(), 1);
    QVERIFY2(fake.told.first().contains(QStringLiteral("open in this window")),
             qPrintable(fake.told.first()));
    QCOMPARE(fileBytes(real), original);
}

void EditorFilesTest::recentFilesListEachFileOnce_data()
{
    // Another path of real/team.tac, in a folder where "link" leads to real/sub.
    QTest::addColumn<QString>("other");
    QTest::newRow("a symbolic link to it") << QStringLiteral("alias.tac");
    QTest::newRow("a link and ..") << QStringLiteral("link/../team.tac");
}

// However a file was reached, the recent files list it once, by the path the system read.
void EditorFilesTest::recentFilesListEachFileOnce()
{
    QFETCH(QString, other);
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("real/sub")));
    QVERIFY(QFile::link(QStringLiteral("real/sub"), dir->filePath(QStringLiteral("link"))));
    const QString real = writeFixture(*dir, QStringLiteral("real/team.tac"), original);
    // alias.tac is a symbolic link straight to real/team.tac.
    QVERIFY(
        QFile::link(QStringLiteral("real/team.tac"), dir->filePath(QStringLiteral("alias.tac"))));
    // Cleared so the list holds only the opens below.
    QSettings().remove(QStringLiteral("recentFiles"));

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    // Opened by the other path, by the real path and by the other path again: three opens, one
    // file.
    open(window, fake, dir->filePath(other));
    open(window, fake, real);
    open(window, fake, dir->filePath(other));

    QVERIFY(fake.told.isEmpty());
    QCOMPARE(RecentFiles().paths(), QStringList { QFileInfo(real).canonicalFilePath() });
}

void EditorFilesTest::saveKeepsPermissionsAndLinks()
{
    // On Unix the user bits are the owner's, so this asks for read and write for the owner and
    // read for the group: 0640.
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadUser | QFileDevice::WriteUser;
    QVERIFY(QFile::setPermissions(team, mode));
    const QString link = dir->filePath("link.tac");
    // An absolute link to team.tac; the file is opened through it.
    QVERIFY(QFile::link(team, link));

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, link);
    moveCentrePlayer(window, 1, 0x77);
    action(window, "save")->trigger();
    QVERIFY(fake.told.isEmpty());

    QByteArray ours = original;
    ours[byteOffset(1, 18)] = char(0x77);
    QCOMPARE(fileBytes(team), ours);
    // Saving through the link writes its target, and the link itself remains a link.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFile::permissions(team), mode);
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(team).constData(), &status), 0);
    // Only the permission bits, set-ID and sticky bits included, are compared.
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
}

void EditorFilesTest::saveKeepsOwnerModeAndAttributes()
{
    const std::string path = QFile::encodeName(team).toStdString();
    // Only root can give the file to user 65534; as anyone else the file stays the tester's own.
    const bool root = ::geteuid() == 0;
    if (root) {
        QCOMPARE(::chown(path.c_str(), 65534, 65534), 0);
    }
    // 02664 keeps the set-group-ID bit along with rw-rw-r--, to show special bits survive a save.
    QCOMPARE(::chmod(path.c_str(), 02664), 0);
    // Without user extended attributes neither the attribute nor the ACL can be checked, so the
    // test skips.
    if (!setAttribute(path, "user.comment", "keep")) {
        QSKIP("This file system keeps no extended attributes of users");
    }
    // An ACL entry for user 1234, stored as an extended attribute whose bytes are kept to compare
    // after the save.
    QVERIFY(addUserAcl(path, 1234));
    const std::optional<std::string> acl = attribute(path, aclAttribute);
    QVERIFY(acl);
    struct stat before
    {
    };
    QCOMPARE(::stat(path.c_str(), &before), 0);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    action(window, "save")->trigger();
    QCOMPARE(fake.asked, QStringList());
    QCOMPARE(fake.told, QStringList());

    QCOMPARE(fileBytes(team), ours);
    struct stat after
    {
    };
    QCOMPARE(::stat(path.c_str(), &after), 0);
    // A new inode: the save wrote a new file in place of the old one, yet mode, owner, group,
    // attribute and ACL all carried over.
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(attribute(path, "user.comment"), std::optional<std::string>("keep"));
    QCOMPARE(attribute(path, aclAttribute), acl);
    // Skips only after every check ran, since as the file's own owner the ownership check proves
    // little.
    if (!root) {
        QSKIP("Keeping another user's ownership needs root; the rest was kept");
    }
}

void EditorFilesTest::saveAsRefusesWhatCannotBeReplaced_data()
{
    // Each row names something at the Save As target that cannot be replaced by a file, and the
    // reason told.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "pipe.tac"
                          << "Not a regular file";
    QTest::newRow("folder") << "folder.tac"
                            << "Is a directory";
    QTest::newRow("dangling link") << "dangling.tac"
                                   << "The symbolic link leads to no file";
    QTest::newRow("loop of links") << "loop.tac"
                                   << "Too many levels of symbolic links";
}

void EditorFilesTest::saveAsRefusesWhatCannotBeReplaced()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = dir->filePath(name);
    // All four obstacles are made on every run; loop.tac is a symbolic link to itself.
    QCOMPARE(::mkfifo(QFile::encodeName(dir->filePath("pipe.tac")).constData(), 0600), 0);
    QVERIFY(QDir(dir->path()).mkdir("folder.tac"));
    QVERIFY(QFile::link("missing.tac", dir->filePath("dangling.tac")));
    QVERIFY(QFile::link("loop.tac", dir->filePath("loop.tac")));
    // Hidden and system entries included, so a temporary left behind by the failed save would
    // show.
    const QStringList before
        = QDir(dir->path())
              .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    struct stat old
    {
    };
    // lstat looks at the entry itself, the link rather than its target.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &old), 0);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    fake.saveAnswers = { path };
    // Replace is queued so that any question would be answered yes; none asked shows the refusal
    // comes first.
    fake.askAnswers = { Choice::replace };
    action(window, "saveAs")->trigger();

    // Refused with the reason, before any question whether to replace it.
    QCOMPARE(fake.asked, QStringList());
    QCOMPARE(fake.told,
             QStringList(
                 { QStringLiteral("The file could not be saved:\n%1\n\n%2").arg(path, reason) }));
    struct stat now
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &now), 0);
    // Same mode and inode: the entry at the path was neither replaced nor changed.
    QCOMPARE(now.st_mode, old.st_mode);
    QCOMPARE(now.st_ino, old.st_ino);
    QCOMPARE(QDir(dir->path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    QCOMPARE(window.document()->path(), team);
    QVERIFY(window.isWindowModified());
    QCOMPARE(fileBytes(team), original);
}

void EditorFilesTest::saveAsksBeforeSplittingHardLinks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("saved") << "Save";
    QTest::newRow("cancelled") << "Cancel";
}

void EditorFilesTest::saveAsksBeforeSplittingHardLinks()
{
    QFETCH(QString, answer);
    const QString other = dir->filePath("other.tac");
    // other.tac is a hard link: a second name for the same file as team.tac.
    QCOMPARE(::link(QFile::encodeName(team).constData(), QFile::encodeName(other).constData()), 0);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    fake.askAnswers = { answer };
    action(window, "save")->trigger();

    // Exactly one question, about the hard links, and nothing told.
    QCOMPARE(fake.asked,
             QStringList({ QStringLiteral(
                 "Saving replaces \u201Cteam.tac\u201D with a new file, which cannot keep "
                 "everything the old one had.\n\nThe file has other names (hard links); they "
                 "will keep the old contents.\n\nSave it all the same?") }));
    QCOMPARE(fake.told, QStringList());
    const bool saved = answer == "Save";
    QCOMPARE(fileBytes(team), saved ? ours : original);
    // The other name keeps the old contents whether or not the save went ahead, since the save
    // writes a new file.
    QCOMPARE(fileBytes(other), original);
    QCOMPARE(window.isWindowModified(), !saved);
    // Only the two names remain: no temporary is left either way.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "other.tac", "team.tac" }));
}

void EditorFilesTest::longestNamesAreSaved()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    // Names of 249 and 255 bytes, each n's plus ".tac"; 255 is the usual longest file name on
    // Linux file systems.
    for (const int length : { 249, 255 }) {
        const QString path = dir->filePath(QString(length - 4, u'n') + ".tac");
        // Each pass saves as the new name with 0x77, then saves again over that file with 0x78.
        moveCentrePlayer(window, 1, 0x77);
        fake.saveAnswers = { path };
        action(window, "saveAs")->trigger();
        // And again, over the file now there.
        moveCentrePlayer(window, 1, 0x78);
        action(window, "save")->trigger();
        QCOMPARE(fake.told, QStringList());
        QByteArray expected = original;
        expected[byteOffset(1, 18)] = char(0x78);
        QCOMPARE(fileBytes(path), expected);
        QCOMPARE(window.document()->path(), path);
    }
    // Three files: team.tac and the two long names, with no temporaries beside them.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void EditorFilesTest::staleTemporariesAreRemoved()
{
    // What a save cut short leaves is known by its name, its owner, its age and that no save
    // holds it; anything else stays.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // Writes four bytes, flushes, then sets the modification time so the file looks as old as
    // asked.
    const auto leave = [&](const QString &name, const QDateTime &time) {
        QFile file(dir->filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("part") == 4 && file.flush()
            && file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    // The one leftover to go: the temporary's name with six characters after it, an hour old,
    // unlocked.
    QVERIFY(leave(".tacsave-Ab12Cd", old));
    // The same pattern but written just now, so it stays.
    QVERIFY(leave(".tacsave-Fresh1", QDateTime::currentDateTime()));
    QVERIFY(leave(".tacsave-Held99", old));
    // Seven characters after the prefix, and team.tac.Ab12Cd is named otherwise: neither matches,
    // so both stay.
    QVERIFY(leave(".tacsave-toolong", old));
    QVERIFY(leave("team.tac.Ab12Cd", old));
    QFile held(dir->filePath(".tacsave-Held99"));
    QVERIFY(held.open(QIODevice::ReadOnly));
    // An exclusive lock held for the rest of the test marks .tacsave-Held99 as held by a save in
    // progress.
    QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    action(window, "save")->trigger();
    QCOMPARE(fake.told, QStringList());
    QCOMPARE(fileBytes(team), ours);
    // Only .tacsave-Ab12Cd is gone.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ ".tacsave-Fresh1", ".tacsave-Held99", ".tacsave-toolong", "team.tac",
                           "team.tac.Ab12Cd" }));
}

void EditorFilesTest::failedSaveLosesNothing_data()
{
    // With 100 bytes, less than a tactics file's 359, the write of the new file fails.
    QTest::addColumn<int>("sizeLimit"); // bytes; 0 for none
    QTest::addColumn<QString>("readOnly"); // "folder", "file" or nothing
    QTest::addColumn<QString>("reason");
    QTest::newRow("file size limit") << 100 << QString() << "File too large";
    QTest::newRow("read-only folder") << 0 << "folder"
                                      << "Permission denied";
    QTest::newRow("read-only file") << 0 << "file"
                                    << "is not writable";
}

void EditorFilesTest::failedSaveLosesNothing()
{
    QFETCH(int, sizeLimit);
    QFETCH(QString, readOnly);
    QFETCH(QString, reason);
    // Root may write anywhere; the child then gives up root for the user nobody, itself, since
    // nobody may not reach the program where the build tree lies in a private folder.
    const bool dropRoot = ::geteuid() == 0 && !readOnly.isEmpty();
    // Anyone may read the folder and write the file, but for what the case forbids.
    const auto setMode = [](const QString &path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    // The base: everyone may read and enter the folder and write the file.
    QVERIFY(setMode(dir->path(), 0755) && setMode(team, 0666));
    if (readOnly == "folder") {
        // 0555: nothing can be added to the folder, so no temporary can be made.
        QVERIFY(setMode(dir->path(), 0555));
    } else if (readOnly == "file") {
        // The folder is open to all, but the file itself may not be written.
        QVERIFY(setMode(dir->path(), 0777) && setMode(team, 0444));
    }
    // The folder's files before, to show that nothing is left beside the file after the failure.
    const QStringList before = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);

    QString out;
    runSaveChild(sizeLimit, dropRoot, out);
    // A failed check inside runSaveChild returns only from it, so the test stops here.
    if (QTest::currentTestFailed()) {
        return;
    }
    // Gives the owner back full access to the folder, so it can be listed now and removed
    // afterwards.
    QVERIFY(setMode(dir->path(), 0700));

    // One message with the system's reason; the edits still in the window, still unsaved.
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    // Two lines: the message told and the state of the child's window after it.
    QVERIFY2(lines.size() == 2, qPrintable(out));
    // The child prints the told text with its line breaks as spaces: the path, two spaces, then
    // the reason.
    QVERIFY2(lines.value(0).startsWith("told: The file could not be saved: " + team + "  ")
                 && lines.value(0).contains(reason),
             qPrintable(lines[0]));
    // The child's window still counts as modified and still holds the moved code.
    QCOMPARE(lines.value(1), QStringLiteral("modified=1 code=77"));
    // The old file whole, and nothing left beside it.
    QCOMPARE(fileBytes(team), original);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), before);
}

void EditorFilesTest::runSaveChild(int sizeLimit, bool dropRoot, QString &out)
{
    QProcess child;
    child.setProgram(QStringLiteral(SAVECHILD));
    // With --as-nobody the child itself gives up root after starting.
    child.setArguments(dropRoot ? QStringList { QStringLiteral("--as-nobody"), team }
                                : QStringList { team });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child needs no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The child's settings go inside the test folder, apart from this process's.
    env.insert("XDG_CONFIG_HOME", dir->path() + "/settings");
    child.setProcessEnvironment(env);
    // Runs in the child after fork and before exec, so the file size limit, soft and hard alike,
    // binds only the child.
    child.setChildProcessModifier([sizeLimit] {
        if (sizeLimit) {
            const rlimit limit { rlim_t(sizeLimit), rlim_t(sizeLimit) };
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    child.start();
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    // A minute at most; on failure the process's error string is shown.
    QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
    out = QString::fromLocal8Bit(child.readAllStandardOutput());
    // The child must end normally with 0; otherwise both its outputs are shown.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(out + child.readAllStandardError()));
}

void EditorFilesTest::teammateIsAskedBeforeTakingTheFile()
{
    if (::geteuid() != 0) {
        QSKIP("Giving the file to another user and saving as a third needs root");
    }
    // A shared folder: the group's files, set-group-ID; the file is user 1234's, the one
    // saving is nobody, of the same group.
    const QByteArray folder = QFile::encodeName(dir->path());
    const QByteArray path = QFile::encodeName(team);
    // The folder belongs to root and group 65534 and is set-group-ID and writable by all: a shared
    // folder.
    QCOMPARE(::chown(folder.constData(), 0, 65534), 0);
    QCOMPARE(::chmod(folder.constData(), 02777), 0);
    // The file is user 1234's, in the nobody group, with group write, so nobody may write it but
    // not keep its owner on a new file.
    QCOMPARE(::chown(path.constData(), 1234, 65534), 0);
    QCOMPARE(::chmod(path.constData(), 0664), 0);
    struct stat before
    {
    };
    QCOMPARE(::stat(path.constData(), &before), 0);

    QString out;
    // The child saves as nobody; the question it asks is left unanswered, so it does not save.
    runSaveChild(0, true, out);
    if (QTest::currentTestFailed()) {
        return;
    }
    // Asked, and as the question goes unanswered, nothing replaced.
    QCOMPARE(out.split(u'\n', Qt::SkipEmptyParts),
             QStringList(
                 { QStringLiteral("asked: Saving replaces \u201Cteam.tac\u201D with a new file, "
                                  "which cannot keep everything the old one had.  Its owner cannot "
                                  "be kept: the file will belong to you. Any extended attributes "
                                  "that only the administrator can read cannot be kept: you "
                                  "cannot see whether it has any.  Save it all the same?"),
                   QStringLiteral("modified=1 code=77") }));
    struct stat after
    {
    };
    QCOMPARE(::stat(path.constData(), &after), 0);
    // Same inode and owner: the file was not replaced.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, uid_t(1234));
    QCOMPARE(fileBytes(team), original);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "team.tac" }));
}

QString EditorFilesTest::changedOnDiskQuestion(const QString &name)
{
    // The text asked before overwriting a file changed on disk, with `name` in curly quotes.
    return QStringLiteral("\u201C%1\u201D has changed on disk since it was opened or last saved. "
                          "Overwrite it with this tactic?")
        .arg(name);
}

void EditorFilesTest::changeWhileAQuestionIsOpenIsAskedAbout_data()
{
    // The first answer goes to the hard-link question, the others to the changed-on-disk questions
    // that follow.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("changes"); // how many of the questions see the file change
    QTest::addColumn<bool>("saved");
    QTest::newRow("changed, kept") << QStringList({ "Save", "Cancel" }) << 1 << false;
    QTest::newRow("changed, overwritten") << QStringList({ "Save", "Overwrite" }) << 1 << true;
    QTest::newRow("changed again while asked")
        << QStringList({ "Save", "Overwrite", "Overwrite" }) << 2 << true;
}

// Someone changes the file while the question about what cannot be kept is open: the check
// for changes on disk comes after it, just before the file is replaced.
void EditorFilesTest::changeWhileAQuestionIsOpenIsAskedAbout()
{
    QFETCH(QStringList, answers);
    QFETCH(int, changes);
    QFETCH(bool, saved);
    // The hard link makes the save ask about what cannot be kept, so a question is open while the
    // file changes.
    QCOMPARE(::link(QFile::encodeName(team).constData(),
                    QFile::encodeName(dir->filePath("other.tac")).constData()),
             0);
    QByteArray theirs = original;
    FakePrompts fake;
    EditorPrompts prompts = fake.prompts();
    const Question ask = prompts.ask;
    // Answers as the fake does, then, while no more than `changes` questions have been asked,
    // rewrites team.tac with player 2's byte at 0xE0 plus that count. With changes 2: after the
    // first question 0xE1 is written, after the second 0xE2, and the third question sees the
    // second change.
    prompts.ask = [&](QWidget *owner, const QString &text, const QStringList &choices) {
        const QString answer = ask(owner, text, choices);
        if (fake.asked.size() <= changes) {
            theirs[byteOffset(2, 18)] = char(0xE0 + fake.asked.size());
            QFile file(team);
            if (!file.open(QIODevice::ReadWrite) || file.write(theirs) != theirs.size()) {
                // A check cannot return from this lambda, which must hand back a string, so a
                // failed write ends the run.
                qFatal("cannot change the file");
            }
        }
        return answer;
    };
    EditorWindow window(prompts);
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    fake.askAnswers = answers;
    action(window, "save")->trigger();

    // One question per answer: the hard-link one, then one for each change seen.
    QCOMPARE(fake.asked.size(), answers.size());
    QVERIFY2(fake.asked[0].contains("(hard links)"), qPrintable(fake.asked[0]));
    for (int question = 1; question < answers.size(); ++question) {
        QCOMPARE(fake.asked[question], changedOnDiskQuestion("team.tac"));
    }
    QCOMPARE(fake.told, QStringList());
    // Unsaved, the file holds the last bytes written behind the editor's back.
    QCOMPARE(fileBytes(team), saved ? ours : theirs);
    QCOMPARE(window.isWindowModified(), !saved);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "other.tac", "team.tac" }));
}

void EditorFilesTest::goneFolderOffersSaveElsewhere_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("saved elsewhere") << "Save";
    QTest::newRow("cancelled") << "Cancel";
}

// The file and its folder are gone: that is said, and Save As offered, rather than asking
// whether to overwrite a file that is not there and failing.
void EditorFilesTest::goneFolderOffersSaveElsewhere()
{
    QFETCH(QString, answer);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString there = elsewhere.filePath("team.tac");
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    // The folder goes with the file in it, so the save has neither to replace.
    QVERIFY(QDir(dir->path()).removeRecursively());

    fake.askAnswers = { answer };
    // The Save As dialog's answer is used only if the user chose to save elsewhere.
    fake.saveAnswers = { there };
    action(window, "save")->trigger();
    QCOMPARE(fake.asked,
             QStringList({ QStringLiteral("\u201Cteam.tac\u201D is gone, and so is the folder it "
                                          "was in. Save the tactic elsewhere?") }));
    QCOMPARE(fake.told, QStringList());
    const bool saved = answer == "Save";
    // The save dialog appears only after "Save".
    QCOMPARE(fake.saveCalls.size(), saved ? 1 : 0);
    QCOMPARE(QFile::exists(there), saved);
    if (saved) {
        QCOMPARE(fileBytes(there), ours);
    }
    QCOMPARE(window.document()->path(), saved ? there : team);
    QCOMPARE(window.isWindowModified(), !saved);
    // The folder was not made again.
    QVERIFY(!QFileInfo::exists(dir->path()));
}

// A folder where files can only be added: told before anything is made, and nothing left.
void EditorFilesTest::appendOnlyFolderIsToldAndKeptClean()
{
    const std::string folder = QFile::encodeName(dir->path()).toStdString();
    // Setting the flag needs privilege and a file system that supports it; without them the test
    // skips.
    if (!setAppendOnly(folder, true)) {
        QSKIP("This file system or user cannot mark a folder append-only");
    }
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    action(window, "save")->trigger();
    // Listed while the flag is still set, then cleared so the folder can be removed.
    const QStringList names = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(setAppendOnly(folder, false));

    QCOMPARE(fake.asked, QStringList());
    QCOMPARE(fake.told,
             QStringList({ QStringLiteral("The file could not be saved:\n%1\n\nThe folder is "
                                          "append-only: files can be added to it, but not "
                                          "replaced")
                               .arg(team) }));
    // Nothing was made before the refusal: no temporary remains.
    QCOMPARE(names, QStringList({ "team.tac" }));
    QCOMPARE(fileBytes(team), original);
    QVERIFY(window.isWindowModified());
}

// In a sticky folder, as /tmp, only the owner may replace the file: another user is told so,
// and not asked a question whose answer could not be carried out.
void EditorFilesTest::stickyFolderIsToldWithoutAsking()
{
    if (::geteuid() != 0) {
        QSKIP("Giving the file to another user and saving as a third needs root");
    }
    const QByteArray path = QFile::encodeName(team);
    // 01777: writable by all, with the sticky bit, where only an entry's owner may rename or
    // remove it.
    QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 01777), 0);
    QCOMPARE(::chown(path.constData(), 1234, 1234), 0);
    // 0666 lets nobody write the file itself; only replacing it is forbidden.
    QCOMPARE(::chmod(path.constData(), 0666), 0);

    QString out;
    runSaveChild(0, true, out);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(out.split(u'\n', Qt::SkipEmptyParts),
             QStringList({ "told: The file could not be saved: " + team
                               + "  Only the file's owner may replace it in this folder (the "
                                 "folder is sticky)",
                           QStringLiteral("modified=1 code=77") }));
    QCOMPARE(fileBytes(team), original);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "team.tac" }));
}

// Attributes only the administrator can read are hidden from the user, so cannot be copied:
// the user is asked before the save that drops them.
void EditorFilesTest::hiddenAttributesAreAskedAbout()
{
    if (::geteuid() != 0) {
        QSKIP("Setting trusted attributes and saving as another user needs root");
    }
    const QByteArray path = QFile::encodeName(team);
    QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0777), 0);
    // The file is nobody's, so the child saving as nobody owns it and can replace it.
    QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
    // trusted attributes need CAP_SYS_ADMIN to read, so the child as nobody cannot see this one.
    if (!setAttribute(path.toStdString(), "trusted.note", "keep")) {
        QSKIP("This file system keeps no trusted attributes");
    }
    QString out;
    runSaveChild(0, true, out);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(
        out.split(u'\n', Qt::SkipEmptyParts),
        QStringList({ QStringLiteral("asked: Saving replaces \u201Cteam.tac\u201D with a new file, "
                                     "which cannot keep everything the old one had.  Any extended "
                                     "attributes that only the administrator can read cannot be "
                                     "kept: you cannot see whether it has any.  Save it all the "
                                     "same?"),
                      QStringLiteral("modified=1 code=77") }));
    QCOMPARE(fileBytes(team), original);
    // Nothing replaced: the hidden attribute is still on the file.
    QCOMPARE(attribute(path.toStdString(), "trusted.note"), std::optional<std::string>("keep"));
}

// Once the user has let them go, the file saved since has none the user did not see: later
// saves of it do not ask again, while a refusal is no letting go.
void EditorFilesTest::hiddenAttributesAreLetGoOncePerFile()
{
    // While `unprivileged` lives the process works without CAP_SYS_ADMIN; if that could not be
    // arranged the test skips.
    const WithoutCapability unprivileged(CAP_SYS_ADMIN);
    if (!unprivileged.dropped()) {
        QSKIP("Working without the administrator's capability needs root");
    }
    const QString question = QStringLiteral(
        "Saving replaces \u201Cteam.tac\u201D with a new file, which cannot keep everything the "
        "old one had.\n\nAny extended attributes that only the administrator can read cannot be "
        "kept: you cannot see whether it has any.\n\nSave it all the same?");
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, team);
    moveCentrePlayer(window, 1, 0x77);
    // Cancel first, which asks once and keeps the original; then Save, which asks again and writes
    // ours.
    for (const QString &answer : { Choice::cancel, Choice::save }) {
        fake.askAnswers = { answer };
        action(window, "save")->trigger();
        QCOMPARE(fake.asked.size(), answer == Choice::save ? 2 : 1);
        QCOMPARE(fake.asked.last(), question);
        QCOMPARE(fileBytes(team), answer == Choice::save ? ours : original);
    }
    // Another edit and save of the same file asks no third question.
    moveCentrePlayer(window, 1, 0x78);
    action(window, "save")->trigger();
    QCOMPARE(fake.asked.size(), 2);
    QCOMPARE(fake.told, QStringList());
    QCOMPARE(int(static_cast<unsigned char>(fileBytes(team)[byteOffset(1, 18)])), 0x78);
    QVERIFY(!window.isWindowModified());
}

// No room left for an attribute is a full disc, told as itself, not a loss to ask about.
void EditorFilesTest::fullFileSystemIsToldNotAsked()
{
    // A small tmpfs mounted under the test folder, which only root can mount.
    const SmallFileSystem small(QFile::encodeName(dir->filePath("small")).toStdString(), 4);
    if (!small.mounted()) {
        QSKIP("Mounting a tmpfs needs root");
    }
    const std::string name = (small.path() / "team.tac").string();
    const QString path = QFile::decodeName(QByteArray::fromStdString(name));
    QVERIFY(QFile::copy(team, path));
    // A 600-byte user attribute that the save has to copy onto the new file, where the room runs
    // out.
    if (!setAttribute(name, "user.note", std::string(600, 'n'))) {
        QSKIP("This tmpfs keeps no attributes of users");
    }
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, path);
    moveCentrePlayer(window, 1, 0x77);
    action(window, "save")->trigger();
    QCOMPARE(fake.asked, QStringList());
    QCOMPARE(fake.told,
             QStringList({ QStringLiteral("The file could not be saved:\n%1\n\nNo space left on "
                                          "device")
                               .arg(path) }));
    // The old file and its bytes are kept, and the edits stay in the window.
    QCOMPARE(fileBytes(path), original);
    QVERIFY(window.isWindowModified());
}

// A path as long as the system takes opens, and saves: the temporary beside the file is made
// relative to its folder.
void EditorFilesTest::longestPathIsSaved()
{
    // Folders nested so that, with "/t.tac", the path is PATH_MAX - 1 bytes, as checked next: the
    // longest that fits PATH_MAX with its terminating NUL.
    const std::string folder
        = deepFolder(QFile::encodeName(dir->path()).toStdString(), 5, PATH_MAX - 1);
    const QString path = QFile::decodeName(QByteArray::fromStdString(folder + "/t.tac"));
    QCOMPARE(QFile::encodeName(path).size(), PATH_MAX - 1);
    QVERIFY(QFile::copy(team, path));
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    open(window, fake, path);
    // The path is kept exactly as opened.
    QCOMPARE(window.document()->path(), path);
    moveCentrePlayer(window, 1, 0x77);
    action(window, "save")->trigger();
    QCOMPARE(fake.told, QStringList());
    QCOMPARE(fake.asked, QStringList());
    QCOMPARE(fileBytes(path), ours);
    QVERIFY(!window.isWindowModified());
    // Only t.tac in that folder: the temporary was made and renamed there.
    QCOMPARE(QDir(QFile::decodeName(QByteArray::fromStdString(folder)))
                 .entryList(QDir::Files | QDir::Hidden),
             QStringList({ "t.tac" }));
}

QTEST_MAIN(EditorFilesTest)
#include "editorfiles_test.moc"
