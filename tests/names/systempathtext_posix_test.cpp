#include "names/filenames.h"
#include "names/systempathtext.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

/// A path as the system knows it, kept as its bytes through the text the programs hold.
class SystemPathTextTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bytesThatAreNoUtf8StayApart();
    void dotDotAfterALinkIsWhereTheLinkLeads();

private:
    QByteArray at(const QByteArray &name) const
    {
        return QFile::encodeName(dir->path()) + '/' + name;
    }
    void makeFile(const QByteArray &name) const;

    std::unique_ptr<QTemporaryDir> dir;
};

void SystemPathTextTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Qt cannot name what is not UTF-8 to remove it: the folder goes by its bytes.
void SystemPathTextTest::cleanup()
{
    std::filesystem::remove_all(QFile::encodeName(dir->path()).toStdString());
}

void SystemPathTextTest::makeFile(const QByteArray &name) const
{
    std::FILE *file = std::fopen(at(name).constData(), "w");
    QVERIFY(file);
    QCOMPARE(std::fclose(file), 0);
}

// "caf\xe9" and "caf\xe8" both show as "caf\uFFFD": known by their bytes, they stay two
// files, each reached through a link of its own.
void SystemPathTextTest::bytesThatAreNoUtf8StayApart()
{
    for (const char *folder : { "caf\xe9", "caf\xe8" }) {
        QCOMPARE(::mkdir(at(folder).constData(), 0700), 0);
        makeFile(QByteArray(folder) + "/team.tac");
    }
    QCOMPARE(::symlink("caf\xe9", at("one").constData()), 0);
    QCOMPARE(::symlink("caf\xe8", at("two").constData()), 0);
    const QString real = systemPathOf(argumentText(at("caf\xe9/team.tac")));
    const QString one = systemPathOf(argumentText(at("one/team.tac")));
    const QString two = systemPathOf(argumentText(at("two/team.tac")));

    QVERIFY(argumentBytes(real).endsWith("/caf\xe9/team.tac"));
    QCOMPARE(one, real);
    QVERIFY(argumentBytes(two).endsWith("/caf\xe8/team.tac"));
    QVERIFY(samePath(argumentText(at("one/team.tac")), argumentText(at("caf\xe9/team.tac"))));
    QVERIFY(!samePath(argumentText(at("one/team.tac")), argumentText(at("two/team.tac"))));
}

// "link/.." is the folder that holds where the link leads; a name that leads nowhere the
// system finds is given back as it is, and is no file to compare.
void SystemPathTextTest::dotDotAfterALinkIsWhereTheLinkLeads()
{
    QCOMPARE(::mkdir(at("real").constData(), 0700), 0);
    QCOMPARE(::mkdir(at("real/sub").constData(), 0700), 0);
    QCOMPARE(::symlink("real/sub", at("link").constData()), 0);
    makeFile("real/team.tac");
    makeFile("team.tac");
    const QString real = QFileInfo(QFile::decodeName(at("real/team.tac"))).canonicalFilePath();

    QCOMPARE(systemPathOf(argumentText(at("link/../team.tac"))), real);
    QVERIFY(samePath(argumentText(at("link/../team.tac")), argumentText(at("real/team.tac"))));
    QVERIFY(!samePath(argumentText(at("link/../team.tac")), argumentText(at("team.tac"))));
    const QString nowhere = argumentText(at("nowhere/../team.tac"));
    QCOMPARE(systemPathOf(nowhere), nowhere);
    QVERIFY(!samePath(nowhere, nowhere));
}

QTEST_GUILESS_MAIN(SystemPathTextTest)
#include "systempathtext_posix_test.moc"
