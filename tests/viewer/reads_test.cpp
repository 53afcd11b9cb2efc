/*
 * Replaces pread and pread64 for this process so that each read is logged while `recorded` points
 * at a list, then passes it on to the next definition in lookup order. The test opens a tactics
 * fixture through a Form1 whose file prompt is faked, clicks the given areas, and keeps only the
 * reads of the last action. Each descriptor is resolved through /proc/self/fd, and the test
 * requires exactly ten one-byte reads, all on the fixture, at the players' positions.
 */
#include "tests/support/fakeprompt.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <unistd.h>
#include <utility>

// Every positioned read of this process passes through here while a test records them, so the
// test sees exactly which reads reach the tactics file.

using namespace Qt::StringLiterals;

namespace {

struct Read
{
    int fd;
    std::size_t count;
    off64_t offset;
};

// Null means nothing is recorded, so reads outside the measured span pass straight through.
QList<Read> *recorded = nullptr;

template<typename Real>
Real realFunction(const char *name)
{
    // RTLD_NEXT finds the definition after this one, so the overrides reach the library's function
    // instead of calling themselves.
    return reinterpret_cast<Real>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    // Looked up once, on the first call.
    static const auto real = realFunction<ssize_t (*)(int, void *, size_t, off_t)>("pread");
    if (recorded) {
        recorded->append({ fd, count, offset });
    }
    return real(fd, buffer, count, offset);
}

// Both names are covered because code built with 64-bit file offsets calls pread64 rather than
// pread.
extern "C" ssize_t pread64(int fd, void *buffer, size_t count, off64_t offset)
{
    static const auto real = realFunction<ssize_t (*)(int, void *, size_t, off64_t)>("pread64");
    if (recorded) {
        recorded->append({ fd, count, offset });
    }
    return real(fd, buffer, count, offset);
}

/// One formation is ten one-byte reads of the open file, at its players' positions, in order.
class ReadsTest : public QObject
{
    Q_OBJECT

private slots:
    void oneFormationIsTenOneByteReads_data();
    void oneFormationIsTenOneByteReads();
};

void ReadsTest::oneFormationIsTenOneByteReads_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<int>("area");
    // The path the dialog gives, in a folder where "link" leads to real/sub and the fixture is
    // real/team.tac; a team.tac beside "link" is another file.
    QTest::addColumn<QString>("given");

    const QString plain = u"real/team.tac"_s;
    QTest::newRow("open shows area 18") << 359 << QList<int> {} << 18 << plain;
    QTest::newRow("click on area 1") << 359 << QList<int> { 1 } << 1 << plain;
    QTest::newRow("click on area 35") << 359 << QList<int> { 35 } << 35 << plain;
    // Only the second click's reads are kept, so clicking the area already shown must still read
    // all ten bytes.
    QTest::newRow("the shown area again") << 359 << QList<int> { 35, 35 } << 35 << plain;
    QTest::newRow("a file cut short") << 100 << QList<int> { 1 } << 1 << plain;
    QTest::newRow("a long file") << 5000 << QList<int> { 1 } << 1 << plain;
    // The kernel resolves dir/link/../team.tac as real/sub/.. and reaches real/team.tac. Cleaning
    // the path as text first would reach the other team.tac beside link, and the descriptor check
    // would fail.
    QTest::newRow("read through a link and ..")
        << 359 << QList<int> { 1 } << 1 << u"link/../team.tac"_s;
}

void ReadsTest::oneFormationIsTenOneByteReads()
{
    QFETCH(int, size);
    QFETCH(QList<int>, clicked);
    QFETCH(int, area);
    QFETCH(QString, given);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(u"real/sub"_s));
    QVERIFY(QFile::link(u"real/sub"_s, dir.filePath(u"link"_s)));
    const QString file = writeFixture(dir, "real/team.tac", tacticsBytes(size));
    // A second file beside link, so a path resolved the wrong way reads a file other than the
    // target.
    writeFixture(dir, "team.tac", tacticsBytes(size));
    FakePrompt fake({ dir.filePath(given) });
    Form1 form(fake.prompt());

    QList<Read> reads;
    // Recording starts after Form1 is built, so reads made during construction are not counted.
    recorded = &reads;
    openTactic(form);
    for (const int each : clicked) {
        // Cleared before each click, so only the last action's reads remain. With no clicks, the
        // open's reads remain.
        reads.clear();
        clickArea(form, each);
    }
    // Reset before `reads` goes out of scope, so later reads do not append to it.
    recorded = nullptr;

    const QString target = QFileInfo(file).canonicalFilePath();
    QList<Read> onFile;
    for (const Read &read : std::as_const(reads)) {
        // The link in /proc names the open file's resolved path, which is compared with the
        // canonical path of the fixture.
        if (QFileInfo(u"/proc/self/fd/%1"_s.arg(read.fd)).symLinkTarget() == target) {
            onFile.append(read);
        }
    }
    // Every recorded read must have been on the fixture, so no other file was read.
    QCOMPARE(onFile.size(), reads.size());
    QCOMPARE(onFile.size(), 10);
    for (int player = 1; player <= 10; ++player) {
        const Read &read = onFile[player - 1];
        QCOMPARE(read.count, std::size_t(1));
        // The offset is one less than fixturePosition, so a position of 1 is byte 0.
        QCOMPARE(read.offset, off64_t(fixturePosition(player, area) - 1));
    }
}

QTEST_MAIN(ReadsTest)
#include "reads_test.moc"
