// tacdump's pictures under the scale factors and font resolution a desktop sets for its
// windows: drawn into images, they are the same bytes whatever those say.
#include "tests/tacdump/commandrun.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a run that wrote no picture fails the
// size check in the test rather than comparing as equal.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TacdumpScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesIgnoreScaleFactors_data();
    void picturesIgnoreScaleFactors();

private:
    /// Each picture drawn with none of the variables set, once.
    QHash<QList<QByteArray>, QByteArray> unscaled;
};

// Each factor becomes its own row for the same play arguments, and the area picture gets one row.
// The drawing for each argument list is therefore made and compared under several environments.
void TacdumpScaleTest::picturesIgnoreScaleFactors_data()
{
    QTest::addColumn<QList<QByteArray>>("picture");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("factor");
    const QList<QByteArray> play { "--gif", "out.gif", "--column", "3" };
    const QList<QByteArray> area { "--png", "out.png", "--area", "18" };
    for (const QByteArray factor : { "2", "0", "1e9" }) {
        QTest::addRow("play, QT_SCALE_FACTOR=%s", factor.constData())
            << play << QByteArray("QT_SCALE_FACTOR") << factor;
    }
    QTest::newRow("play, QT_SCREEN_SCALE_FACTORS=2")
        << play << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("2");
    QTest::newRow("play, QT_FONT_DPI=200")
        << play << QByteArray("QT_FONT_DPI") << QByteArray("200");
    QTest::newRow("play, QT_USE_PHYSICAL_DPI=1")
        << play << QByteArray("QT_USE_PHYSICAL_DPI") << QByteArray("1");
    QTest::newRow("area, QT_SCALE_FACTOR=2")
        << area << QByteArray("QT_SCALE_FACTOR") << QByteArray("2");
}

void TacdumpScaleTest::picturesIgnoreScaleFactors()
{
    QFETCH(QList<QByteArray>, picture);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, factor);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(QStringLiteral(SOURCE_DIR "/examples/442.tac"),
                        dir.filePath(QStringLiteral("442.tac"))));
    // picture[1] is the file name that follows --gif or --png, so out is where tacdump writes the
    // picture inside the temporary folder.
    const QString out = dir.filePath(QString::fromUtf8(picture[1]));

    Command command;
    command.program = TACDUMP;
    command.arguments = picture + QList<QByteArray> { "442.tac" };
    command.workingDirectory = dir.path().toUtf8();
    // All four variables are listed with std::nullopt, so the reference drawing is made with none
    // of them set. This matches what the unscaled field holds.
    command.environment = { { "QT_SCALE_FACTOR", std::nullopt },
                            { "QT_SCREEN_SCALE_FACTORS", std::nullopt },
                            { "QT_FONT_DPI", std::nullopt },
                            { "QT_USE_PHYSICAL_DPI", std::nullopt } };
    // The member persists across data rows, so the reference for an argument list is drawn only on
    // its first row and reused after that. The file is removed so the scaled run must write it
    // anew; a picture left over from the reference run cannot pass for it.
    if (!unscaled.contains(picture)) {
        const Finished plain = runCommand(command);
        QCOMPARE(plain.status, 0);
        unscaled.insert(picture, fileBytes(out));
        QVERIFY(QFile::remove(out));
    }
    QVERIFY(unscaled[picture].size() > 1000);

    // Replaces the unset list with just this row's variable and value, so each row changes one
    // setting against the same reference.
    command.environment = { { variable, factor } };
    const Finished scaled = runCommand(command);
    QCOMPARE(scaled.err, QByteArray());
    QCOMPARE(scaled.status, 0);
    // The picture must match the reference byte for byte. Any effect of the scale factor or font
    // resolution on the drawing fails the row.
    QVERIFY(fileBytes(out) == unscaled[picture]);
}

QTEST_GUILESS_MAIN(TacdumpScaleTest)
#include "tacdump_scale_test.moc"
