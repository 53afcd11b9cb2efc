/*
 * Checks the export commands against the tacdump tool and against the files they might write over.
 * Each export is compared pixel by pixel with the PNG tacdump draws for the same file and area,
 * run as a separate process. Other tests check that no name for the open tactic is ever written
 * over, that a file which is no PNG is warned of before being replaced, that a declined replace
 * asks for another name, and that the caption setting outlives a window. Prompts are faked:
 * FakePrompts answers from queued saveAnswers and askAnswers and records what was asked, offered
 * and told.
 */
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/picturecommands.h"
#include "tacedit/tacticdocument.h"
#include "tests/support/tacticsfixture.h"
#include "tests/tacdump/testsystem.h"
#include "tests/tacedit/editorfixtures.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

/// File, Export Picture and Export Sheet write what tacdump draws for the same file, and never
/// over the tactic open in the window.
class EditorPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void exportMatchesTacdump_data();
    void exportMatchesTacdump();
    void exportNeverReplacesTheOpenTactic_data();
    void exportNeverReplacesTheOpenTactic();
    void exportWarnsOfWhatIsNoPicture_data();
    void exportWarnsOfWhatIsNoPicture();
    void replaceDeclinedAsksForAnotherName();
    void captionIsKeptBetweenRuns();

private:
    // Holds the editor's settings for the whole run.
    QTemporaryDir settingsDir;
};

void EditorPicturesTest::initTestCase()
{
    // The editor's settings, the caption's among them, go to a scratch folder.
    QVERIFY(settingsDir.isValid());
    // On failure the message is the settings file actually in use.
    QVERIFY2(keepSettingsIn(settingsDir.path()), qPrintable(QSettings().fileName()));
}

void EditorPicturesTest::init()
{
    // Cleared before each test, so the caption and folders used in one test do not carry over to
    // the next.
    QSettings().clear();
}

void EditorPicturesTest::exportMatchesTacdump_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("area"); // 0: the sheet of all areas
    QTest::newRow("area 18") << QStringLiteral("exportPicture") << 18;
    QTest::newRow("area 1") << QStringLiteral("exportPicture") << 1;
    QTest::newRow("area 35") << QStringLiteral("exportPicture") << 35;
    QTest::newRow("sheet") << QStringLiteral("exportSheet") << 0;
}

void EditorPicturesTest::exportMatchesTacdump()
{
    QFETCH(QString, command);
    QFETCH(int, area);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString team = writeFixture(dir, QStringLiteral("team.tac"), editorFixture());
    const QString exported = dir.filePath(QStringLiteral("exported.png"));
    const QString drawn = dir.filePath(QStringLiteral("tacdump.png"));

    FakePrompts fake;
    fake.saveAnswers << exported;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    if (area) {
        // A click clear of the markers, near one corner of the area or the other.
        const QRect rect = areaRect(area);
        for (const QPoint point :
             { rect.topLeft() + QPoint(2, 2), rect.bottomRight() - QPoint(2, 2),
               rect.topRight() + QPoint(-2, 2) }) {
            if (window.selectedArea() != area) {
                QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::NoModifier, point);
            }
        }
        QCOMPARE(window.selectedArea(), area);
    }
    action(window, command)->trigger();
    // Nothing told means the export reported no error; any messages are shown if it did.
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));

    QStringList arguments { QStringLiteral("--png"), drawn };
    if (area) {
        arguments << QStringLiteral("--area") << QString::number(area);
    }
    arguments << team;
    QProcess tacdump;
    // TACDUMP is the path of the tool given by the build.
    tacdump.start(QStringLiteral(TACDUMP), arguments);
    // The tool gets up to 30 seconds and must succeed.
    QVERIFY(tacdump.waitForFinished(30000));
    QCOMPARE(tacdump.exitCode(), 0);

    const QImage ours(exported), theirs(drawn);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours.size(), theirs.size());
    // Both are converted to RGB32 first, so only the colours are compared, not how each file
    // stores its pixels.
    QCOMPARE(ours.convertToFormat(QImage::Format_RGB32),
             theirs.convertToFormat(QImage::Format_RGB32));
}

void EditorPicturesTest::exportNeverReplacesTheOpenTactic_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name"); // by which the tactic is chosen
    QTest::newRow("its own name") << QStringLiteral("exportPicture") << QStringLiteral("own");
    QTest::newRow("another spelling") << QStringLiteral("exportSheet") << QStringLiteral("spelt");
    QTest::newRow("a symbolic link") << QStringLiteral("exportPicture") << QStringLiteral("link");
    QTest::newRow("a hard link") << QStringLiteral("exportSheet") << QStringLiteral("hard");
}

void EditorPicturesTest::exportNeverReplacesTheOpenTactic()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray original = editorFixture();
    const QString team = writeFixture(dir, QStringLiteral("team.tac"), original);
    QString chosen = team;
    if (name == QStringLiteral("spelt")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // The "sub/.." and "." steps lead back to team.tac, the same file under another spelling.
        chosen = dir.path() + QStringLiteral("/sub/.././team.tac");
    } else if (name == QStringLiteral("link")) {
        chosen = dir.filePath(QStringLiteral("link.png"));
        QVERIFY(QFile::link(team, chosen));
        // Where a link is a file of its own, writing to it would not touch the tactic, so the row
        // has no case to test.
        if (QFileInfo(chosen).isShortcut()) {
            QSKIP("Here a link is a shortcut file, a file of its own.");
        }
    } else if (name == QStringLiteral("hard")) {
        chosen = dir.filePath(QStringLiteral("hard.png"));
        // makeHardLink returns why it failed, and an empty text on success.
        const QString why = makeHardLink(team, chosen);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    // Hidden entries are listed too, so a temporary file left behind would show.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    FakePrompts fake;
    fake.saveAnswers << chosen;
    // Two Replace answers are queued so that any question asked would be answered yes; the test
    // requires that none is asked.
    fake.askAnswers << QStringLiteral("Replace") << QStringLiteral("Replace");
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    action(window, command)->trigger();

    // Refused with a plain message, asking nothing; the file and the window as they were.
    QCOMPARE(fake.asked, QStringList());
    QCOMPARE(fake.told.size(), 1);
    QVERIFY2(fake.told.first().contains(QStringLiteral("open in this window")),
             qPrintable(fake.told.first()));
    QCOMPARE(fileBytes(team), original);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QVERIFY(!window.isWindowModified());
    // The bytes on disk are still those read when the tactic was opened.
    QVERIFY(window.document()->bytesOnDisk() == window.document()->bytesRead());
}

void EditorPicturesTest::exportWarnsOfWhatIsNoPicture_data()
{
    // A real PNG, four by three pixels, made in memory.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "PNG"));

    QTest::addColumn<QByteArray>("bytes"); // of the file there
    QTest::addColumn<bool>("warned");
    QTest::newRow("a picture") << png << false;
    QTest::newRow("another tactic") << editorFixture() << true;
    QTest::newRow("text") << QByteArray("Notes for Saturday\n") << true;
    // Six bytes are fewer than the eight-byte PNG signature.
    QTest::newRow("a picture cut short") << png.left(6) << true;
    QTest::newRow("empty") << QByteArray() << true;
}

void EditorPicturesTest::exportWarnsOfWhatIsNoPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString team = writeFixture(dir, QStringLiteral("team.tac"), editorFixture());
    const QString there = writeFixture(dir, QStringLiteral("there.png"), bytes);
    FakePrompts fake;
    fake.saveAnswers << there;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));

    // Closed without an answer: the file stays. A file that is no picture is warned of, with
    // Cancel as the default; a picture is replaced by default.
    action(window, QStringLiteral("exportPicture"))->trigger();
    // No answer is queued, so this question goes unanswered and the file is left as it was.
    QCOMPARE(fake.asked.size(), 1);
    QCOMPARE(fake.asked.first().contains(QStringLiteral("not a PNG picture")), warned);
    // The first choice offered, which here is the default, is Cancel for a file that is no picture
    // and Replace for a picture.
    QCOMPARE(fake.offered.first().first(), warned ? Choice::cancel : Choice::replace);
    QCOMPARE(fileBytes(there), bytes);

    fake.saveAnswers << there;
    // This time Replace is answered, and the file is replaced with nothing told.
    fake.askAnswers << Choice::replace;
    action(window, QStringLiteral("exportPicture"))->trigger();
    QCOMPARE(fake.asked.size(), 2);
    QVERIFY(fake.told.isEmpty());
    // What was written is the plain picture of the selected area.
    QCOMPARE(QImage(there).convertToFormat(QImage::Format_RGB32),
             PictureCommands::pitchPicture(*window.document(), window.selectedArea())
                 .convertToFormat(QImage::Format_RGB32));
}

// Declining to replace a file asks again for a name, from that one; the plain picture and the
// picture as shown are offered names of their own.
void EditorPicturesTest::replaceDeclinedAsksForAnotherName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString team = writeFixture(dir, QStringLiteral("team.tac"), editorFixture());
    const QString shown = dir.filePath(QStringLiteral("team-area18.png"));
    const QString other = dir.filePath(QStringLiteral("other.png"));
    FakePrompts fake;
    // One name for the shown picture, then the same name again and another for the plain picture.
    fake.saveAnswers << shown << shown << other;
    // Declines replacing the shown picture's file.
    fake.askAnswers << Choice::cancel;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    action(window, QStringLiteral("exportShownPicture"))->trigger();
    const QByteArray shownBytes = fileBytes(shown);
    QVERIFY(!shownBytes.isEmpty());

    action(window, QStringLiteral("exportPicture"))->trigger();
    // Three save prompts in all: one for the shown picture, two for the plain one.
    QCOMPARE(fake.saveCalls.size(), 3);
    QCOMPARE(fake.saveCalls[0].start, shown);
    // The plain picture is offered a name of its own, ending in "-plain".
    QCOMPARE(fake.saveCalls[1].start, dir.filePath(QStringLiteral("team-area18-plain.png")));
    QCOMPARE(fake.asked,
             QStringList({ QStringLiteral("\u201Cteam-area18.png\u201D already exists. "
                                          "Replace it?") }));
    // After the decline the prompt starts from the name that was declined.
    QCOMPARE(fake.saveCalls[2].start, shown);
    // The declined file still holds the shown picture.
    QCOMPARE(fileBytes(shown), shownBytes);
    QCOMPARE(QImage(other).convertToFormat(QImage::Format_RGB32),
             PictureCommands::pitchPicture(*window.document(), 18)
                 .convertToFormat(QImage::Format_RGB32));
    // The result line names the area and the file finally written.
    QCOMPARE(window.resultText(),
             QStringLiteral("Exported Ball Area 18 to \u201Cother.png\u201D."));
    QVERIFY(fake.told.isEmpty());
}

void EditorPicturesTest::captionIsKeptBetweenRuns()
{
    {
        EditorWindow window;
        QVERIFY(!action(window, QStringLiteral("pictureCaption"))->isChecked());
        action(window, QStringLiteral("pictureCaption"))->trigger();
    }
    EditorWindow window;
    QVERIFY(action(window, QStringLiteral("pictureCaption"))->isChecked());
    action(window, QStringLiteral("pictureCaption"))->trigger();
    // A third window starts unchecked after the second window turned the caption back off.
    QVERIFY(!EditorWindow().findChild<QAction *>(QStringLiteral("pictureCaption"))->isChecked());
}

QTEST_MAIN(EditorPicturesTest)
#include "editorpictures_test.moc"
