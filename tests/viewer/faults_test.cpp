/*
 * Opens tactic files that change, vanish or cannot be opened, and checks what the viewer shows and
 * records afterwards. Each test gets a fresh temporary directory holding a full fixture, then
 * drives a Form1 through a FakePrompt that hands back queued paths. The file is altered while it
 * is open or between clicks, and the markers are compared with where the fixture's codes place
 * them. Paths that cannot be opened must each produce a message naming the path and the system's
 * reason, and leave no file loaded.
 */
#include "tests/support/fakeprompt.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include "tactics/formation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

/// Files that change, vanish or are not what they seem: nothing crashes or hangs, and every
/// failure to open is the viewer's one message.
class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileTruncatedWhileOpen();
    void fileRemovedWhileOpen();
    void fileReplacedBetweenClicks_data();
    void fileReplacedBetweenClicks();
    void pathThatCannotBeOpened_data();
    void pathThatCannotBeOpened();
    void unusualPathsOpen_data();
    void unusualPathsOpen();
    void unreadableFile();

private:
    // Checks all ten markers for one area: players for which `placed` returns true stand at their
    // fixture cell, the rest out of sight.
    void expectShown(Form1 &form, int area, const std::function<bool(int)> &placed);

    std::unique_ptr<QTemporaryDir> dir;
    QString team;
};

void FaultsTest::init()
{
    // A fresh directory for every test, so one test's renames, removals and permission changes
    // never reach the next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The fixture reaches position 359, the last position that area 35 reads.
    team = writeFixture(*dir, "team.tac", tacticsBytes(359));
}

void FaultsTest::expectShown(Form1 &form, int area, const std::function<bool(int)> &placed)
{
    // Players run from 1 to 10; shPlr is indexed from 0.
    for (int player = 1; player <= 10; ++player) {
        const QPoint expected
            = placed(player) ? markerOrigin(fixtureCode(player, area)) : PitchItems::outOfSight;
        QCOMPARE(form.pitch()->items().shPlr[player - 1], expected);
    }
}

void FaultsTest::fileTruncatedWhileOpen()
{
    FakePrompt fake({ team });
    Form1 form(fake.prompt());
    openTactic(form);
    // Cut down to 100 bytes, so a read at position 100 or beyond finds nothing.
    QVERIFY(QFile::resize(team, 100));

    // Area 1 reads positions 10, 45, 80, then 115 and on, which are gone.
    clickArea(form, 1);
    expectShown(form, 1, [](int player) { return player <= 3; });
    // The read still counts through all ten players even though most of them found no byte.
    QCOMPARE(form.state().playerNo, 11);
    // Area 35 reads 44, 79, then 114 and on, so only players 1 and 2 still have bytes.
    clickArea(form, 35);
    expectShown(form, 35, [](int player) { return player <= 2; });
}

void FaultsTest::fileRemovedWhileOpen()
{
    FakePrompt fake({ team });
    Form1 form(fake.prompt());
    openTactic(form);
    // Removing the path does not close the descriptor the viewer already holds.
    QVERIFY(QFile::remove(team));

    // The open file lives on until it is closed.
    clickArea(form, 35);
    expectShown(form, 35, [](int) { return true; });
}

void FaultsTest::fileReplacedBetweenClicks_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("rewritten in place") << true;
    QTest::newRow("renamed over") << false;
}

void FaultsTest::fileReplacedBetweenClicks()
{
    QFETCH(bool, inPlace);
    FakePrompt fake({ team });
    Form1 form(fake.prompt());
    openTactic(form);

    // Every code in the replacement differs from the original fixture by the same XOR, so each
    // player's expected code can be computed from its original.
    const QByteArray moved
        = tacticsBytes(359, [](int player, int area) { return fixtureCode(player, area) ^ 0x08; });
    if (inPlace) {
        QFile file(team);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(moved), moved.size());
    } else {
        const QString replacement = writeFixture(*dir, "new.tac", moved);
        // rename swaps the directory entry, so the descriptor already open still reads the old
        // file and the codes stay as they were; writing in place changes the bytes under that
        // descriptor.
        QVERIFY(::rename(QFile::encodeName(replacement), QFile::encodeName(team)) == 0);
    }

    // Each click reads the file that is open, as it is now.
    clickArea(form, 2);
    for (int player = 1; player <= 10; ++player) {
        // Only the in-place rewrite is visible to the open file.
        const int expected = fixtureCode(player, 2) ^ (inPlace ? 0x08 : 0);
        QCOMPARE(int(form.state().cellCode[player - 1]), expected);
    }
}

void FaultsTest::pathThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.tac"
                             << "No such file or directory";
    QTest::newRow("directory") << "folder.tac"
                               << "Is a directory";
    QTest::newRow("fifo") << "pipe.tac"
                          << "Not a regular file";
}

void FaultsTest::pathThatCannotBeOpened()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Both the directory and the fifo are created in every row, so each row's name refers to the
    // kind of entry it describes.
    QVERIFY(QDir(dir->path()).mkdir("folder.tac"));
    QCOMPARE(::mkfifo(QFile::encodeName(dir->filePath("pipe.tac")).constData(), 0600), 0);

    const QString path = dir->filePath(name);
    // The first path opens a real file, so the failing second open starts from a loaded state.
    FakePrompt fake({ team, path });
    Form1 form(fake.prompt());
    form.show();
    openTactic(form);
    const PitchItems before = form.pitch()->items();

    const QString message = messageShownBy([&] { openTactic(form); }).text;
    QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
    // A failed open leaves nothing loaded, even though a file had been loaded just before it.
    QCOMPARE(form.state().fileLoaded, 0);
    clickArea(form, 1);
    // With no file loaded, a click moves no marker.
    QCOMPARE(form.pitch()->items().shPlr, before.shPlr);
}

void FaultsTest::unusualPathsOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces and letters beyond ASCII")
        << QStringLiteral("Équipe première 4-4-2 ñ.TAC");
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  team .tac ");
    // Room for a whole path of 254 bytes, the longest the open dialog hands back.
    QTest::newRow("254 bytes in all") << QString();
}

void FaultsTest::unusualPathsOpen()
{
    QFETCH(QString, name);
    if (name.isEmpty()) {
        // used counts the bytes of the directory path and its separator; for example a 20-byte
        // directory gives 21, so the name gets 229 'x's plus ".tac", and the whole path is 21 +
        // 233 = 254 bytes.
        const int used = QFile::encodeName(dir->path()).size() + 1;
        name = QString(254 - used - 4, QLatin1Char('x')) + QStringLiteral(".tac");
    }
    const QString path = writeFixture(*dir, name, tacticsBytes(359));
    // Only the generated row's name starts with 'x'; the other rows' lengths are not checked.
    if (name.startsWith('x')) {
        QCOMPARE(QFile::encodeName(path).size(), 254);
    }

    FakePrompt fake({ path });
    Form1 form(fake.prompt());
    openTactic(form);
    // fileLoaded is -1 while a file is open, as against 0 with none.
    QCOMPARE(form.state().fileLoaded, -1);
    QCOMPARE(form.state().tacticPath, path);
    // Opening shows area 18's formation with every marker placed.
    expectShown(form, 18, [](int) { return true; });
}

void FaultsTest::unreadableFile()
{
    // Root ignores file permission bits, so the permission failure this test needs cannot be
    // produced.
    if (::geteuid() == 0) {
        QSKIP("running as root, for whom no file is unreadable");
    }
    // Write permission alone leaves the owner unable to read the file.
    QVERIFY(QFile::setPermissions(team, QFileDevice::WriteOwner));
    FakePrompt fake({ team });
    Form1 form(fake.prompt());
    form.show();
    const QString message = messageShownBy([&] { openTactic(form); }).text;
    QVERIFY2(message.contains(team) && message.contains("Permission denied"), qPrintable(message));
    QCOMPARE(form.state().fileLoaded, 0);
}

QTEST_MAIN(FaultsTest)
#include "faults_test.moc"
