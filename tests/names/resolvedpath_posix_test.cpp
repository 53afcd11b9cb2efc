// The path the system resolves a file to, as its bytes.

#include "names/filenames.h"
#include "names/systempathtext.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class ResolvedPathTest : public QObject
{
    Q_OBJECT

private slots:
    void theSystemsPathAsBytes_data();
    void theSystemsPathAsBytes();
};

void ResolvedPathTest::theSystemsPathAsBytes_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("resolved");
    QTest::newRow("a folder not UTF-8")
        << QByteArray("caf\xe9/team.tac") << QByteArray("caf\xe9/team.tac");
    QTest::newRow("through a link to it")
        << QByteArray("one/team.tac") << QByteArray("caf\xe9/team.tac");
    // ".." after a link leaves the folder the link leads to, not the link's.
    QTest::newRow("a link, then ..")
        << QByteArray("deep/../team.tac") << QByteArray("caf\xe9/team.tac");
    QTest::newRow("no such file") << QByteArray("caf\xe8/team.tac") << QByteArray();
}

void ResolvedPathTest::theSystemsPathAsBytes()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, resolved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder's own real path: the scratch folder may be reached through a link itself.
    const QByteArray top = resolvedPath(dir.path()) + '/';
    QVERIFY(top.size() > 1);
    QCOMPARE(::mkdir(top + "caf\xe9", 0755), 0);
    QCOMPARE(::mkdir(top + "caf\xe9/sub", 0755), 0);
    const int fd = ::open(top + "caf\xe9/team.tac", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::close(fd), 0);
    QCOMPARE(::symlink("caf\xe9", top + "one"), 0);
    QCOMPARE(::symlink("caf\xe9/sub", top + "deep"), 0);
    // A team.tac beside the links, which a path cleaned by its letters would name.
    const int beside = ::open(top + "team.tac", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(beside >= 0);
    QCOMPARE(::close(beside), 0);

    QCOMPARE(resolvedPath(argumentText(top + given)),
             resolved.isEmpty() ? QByteArray() : top + resolved);
}

QTEST_MAIN(ResolvedPathTest)
#include "resolvedpath_posix_test.moc"
