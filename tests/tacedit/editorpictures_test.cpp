#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tests/support/tacticsfixture.h"
#include "tests/tacedit/editorfixtures.h"

#include <QAction>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

/// File, Export Picture and Export Sheet write what tacdump draws for the same file.
class EditorPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void exportMatchesTacdump_data();
    void exportMatchesTacdump();
};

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
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));

    QStringList arguments { QStringLiteral("--png"), drawn };
    if (area) {
        arguments << QStringLiteral("--area") << QString::number(area);
    }
    arguments << team;
    QProcess tacdump;
    tacdump.start(QStringLiteral(TACDUMP), arguments);
    QVERIFY(tacdump.waitForFinished(30000));
    QCOMPARE(tacdump.exitCode(), 0);

    const QImage ours(exported), theirs(drawn);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours.size(), theirs.size());
    QCOMPARE(ours.convertToFormat(QImage::Format_RGB32),
             theirs.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(EditorPicturesTest)
#include "editorpictures_test.moc"
