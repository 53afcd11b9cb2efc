// Key formations' marks found by the file the system reaches, whatever path leads to it: links,
// linked folders, and folders whose names are not UTF-8.

#include "names/filenames.h"
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playerpanel.h"
#include "tests/tacedit/editorfixtures.h"

#include "tests/support/tacticsfixture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Written by the name's bytes: QFile would take a name for text.
void writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    // O_TRUNC lets a path be written over; a failed open, a short write or a failed close stops
    // the whole run through qFatal rather than failing one row.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.constData(), bytes.size()) != bytes.size()
        || ::close(fd) != 0) {
        qFatal("cannot write %s", path.constData());
    }
}

void makeFolder(const QByteArray &path)
{
    // mkdir fails on a name that already exists, so each row's setup relies on the fresh folder
    // init() makes.
    if (::mkdir(path.constData(), 0755) != 0) {
        qFatal("cannot make %s", path.constData());
    }
}

void makeLink(const QByteArray &target, const QByteArray &link)
{
    // A relative target is read from the link's own folder: "team.tac" for top + "link.tac"
    // reaches top + "team.tac".
    if (::symlink(target.constData(), link.constData()) != 0) {
        qFatal("cannot link %s", link.constData());
    }
}

/// Selects `area` with the arrow keys, as a user does.
void select(EditorWindow &window, int area)
{
    while (window.selectedArea() != area) {
        // Counting areas down from 35 lays them on a grid five wide, column k % 5 and row k / 5,
        // and each click moves one step, columns first. From 1 to 12, k is 23 and from is 34:
        // columns 3 and 4 give Key_Left, then rows 4 and 6 give Key_Up.
        const int k = 35 - area;
        const int from = 35 - window.selectedArea();
        const Qt::Key key = k % 5 > from % 5 ? Qt::Key_Right
            : k % 5 < from % 5               ? Qt::Key_Left
            : k / 5 > from / 5               ? Qt::Key_Down
                                             : Qt::Key_Up;
        QTest::keyClick(window.pitch(), key);
    }
}

/// The areas whose panel heading names them key formations.
QList<int> keysOf(EditorWindow &window)
{
    QList<int> keys;
    // Areas are visited in order, so the list comes out ascending, and the selection is left on
    // area 35.
    for (int area = 1; area <= 35; ++area) {
        select(window, area);
        if (window.panel()->areaText().endsWith(QStringLiteral("(key formation)"))) {
            keys.append(area);
        }
    }
    return keys;
}

} // namespace

class KeyMarkPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void marksFollowTheFileReached_data();
    void marksFollowTheFileReached();

private:
    QTemporaryDir settingsDir;
    // Kept behind a pointer so init() can put a new folder in place for each row; the one replaced
    // removes its folder as it goes.
    std::unique_ptr<QTemporaryDir> dir;
    // The folder's path as bytes ending in '/', so names that are not valid UTF-8 are joined on
    // without passing through text.
    QByteArray top;
};

void KeyMarkPathsTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    QVERIFY2(keepSettingsIn(settingsDir.path()), qPrintable(QSettings().fileName()));
}

void KeyMarkPathsTest::init()
{
    QSettings().clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    top = argumentBytes(dir->path()) + '/';
    // One tactic in every file: the marks must be told apart by where the file is.
    const QByteArray bytes = editorFixture();
    writeBytes(top + "team.tac", bytes);
    makeLink("team.tac", top + "link.tac");
    makeFolder(top + "real");
    writeBytes(top + "real/team.tac", bytes);
    makeLink("real", top + "folder");
    // "caf\xe9" and "caf\xe8" differ only in their last byte, and a lone high byte like that is
    // not valid UTF-8.
    for (const QByteArray name :
         { QByteArray("a"), QByteArray("b"), QByteArray("caf\xe9"), QByteArray("caf\xe8") }) {
        makeFolder(top + name);
        writeBytes(top + name + "/team.tac", bytes);
    }
    makeLink("caf\xe9", top + "one");
    makeLink("caf\xe8", top + "two");
}

void KeyMarkPathsTest::marksFollowTheFileReached_data()
{
    // marked is the path the marks are made through, opened the other path, and shared whether
    // both reach one file and so must show the same marks.
    QTest::addColumn<QByteArray>("marked");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<bool>("shared");
    QTest::newRow("through a link, then the file")
        << QByteArray("link.tac") << QByteArray("team.tac") << true;
    QTest::newRow("the file, then through a link")
        << QByteArray("team.tac") << QByteArray("link.tac") << true;
    QTest::newRow("through a linked folder")
        << QByteArray("folder/team.tac") << QByteArray("real/team.tac") << true;
    // The system follows "folder" to "real" before "..", so this climbs back to top and reaches
    // the same real/team.tac.
    QTest::newRow("through a linked folder and back")
        << QByteArray("real/team.tac") << QByteArray("folder/../real/team.tac") << true;
    QTest::newRow("two files of one name")
        << QByteArray("a/team.tac") << QByteArray("b/team.tac") << false;
    QTest::newRow("folders not UTF-8, through links")
        << QByteArray("one/team.tac") << QByteArray("two/team.tac") << false;
    QTest::newRow("a folder not UTF-8, through a link, then itself")
        << QByteArray("one/team.tac") << QByteArray("caf\xe9/team.tac") << true;
    QTest::newRow("two folders not UTF-8")
        << QByteArray("caf\xe9/team.tac") << QByteArray("caf\xe8/team.tac") << false;
}

void KeyMarkPathsTest::marksFollowTheFileReached()
{
    QFETCH(QByteArray, marked);
    QFETCH(QByteArray, opened);
    QFETCH(bool, shared);
    const QList<int> keys { 12, 31 };
    {
        // The first window lives only in this block, so it is gone before the second is made and
        // the second sees only what it left behind.
        FakePrompts fake;
        EditorWindow window(fake.prompts());
        QVERIFY(showActive(window));
        QVERIFY(window.openFile(argumentText(top + marked)));
        for (const int area : keys) {
            select(window, area);
            // Ctrl+K on the selected area makes it a key formation, as the comparison below
            // checks.
            QTest::keyClick(window.pitch(), Qt::Key_K, Qt::ControlModifier);
        }
        QCOMPARE(keysOf(window), keys);
    }
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(argumentText(top + opened)));
    // A different file with the same contents shows no marks: they go by the file reached, not by
    // its name or contents.
    QCOMPARE(keysOf(window), shared ? keys : QList<int>());
    // And the file marked still has its own.
    QVERIFY(window.openFile(argumentText(top + marked)));
    QCOMPARE(keysOf(window), keys);
}

QTEST_MAIN(KeyMarkPathsTest)
#include "keymarkpaths_test.moc"
