// The web page as written: its pieces make each area's picture as the editor shows it, the
// file's name is text, nothing in it points elsewhere, and tacdump and the editor write the
// same page.

#include "../tacedit/editorfixtures.h"

#include "names/filenames.h"
#include "pitch/shownpitch.h"
#include "tacedit/editorwindow.h"
#include "tactics/tactic.h"
#include "web/webpage.h"
#include "words/formationwords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tactics;

namespace {

/// A full tactic in which two teammates share a cell in area 23 and player 7 has no place in
/// area 1.
Tactic sharingTactic()
{
    // Starts from a zeroed buffer of fullSize, so every byte not set below stays zero.
    std::vector<std::uint8_t> bytes(Tactic::fullSize, 0);
    Tactic tactic(bytes);
    for (int player = 1; player <= playerCount; ++player) {
        for (int area = 1; area <= areaCount; ++area) {
            // Each code puts player - 1 in the high nibble and (area + player) % 16 in the low
            // one.
            tactic.setCode(player, area, CellCode(((player - 1) << 4) | ((area + player) % 16)));
        }
    }
    // Player 4 takes player 5's code in area 23, so two markers share one cell there.
    tactic.setCode(4, 23, tactic.code(5, 23));
    // Player 7 has no place in area 1, which piecesMakeEveryAreaAsShown expects as a null entry at
    // index 6.
    tactic.setCode(7, 1, noPlace);
    return tactic;
}

QString between(const QString &page, const QString &before, const QString &after)
{
    // Gives the text after the first occurrence of before, up to the next after; gives empty when
    // before is absent.
    const qsizetype start = page.indexOf(before);
    if (start < 0) {
        return {};
    }
    const qsizetype from = start + before.size();
    // If after is missing, indexOf gives -1 and the length goes negative, so mid returns
    // everything to the end.
    return page.mid(from, page.indexOf(after, from) - from);
}

QImage dataImage(const QString &url)
{
    // Only PNG data URLs are decoded; anything else gives a null image, which
    // piecesMakeEveryAreaAsShown checks for.
    const QString prefix = QStringLiteral("data:image/png;base64,");
    if (!url.startsWith(prefix)) {
        return {};
    }
    // Converting gives every decoded picture the same format, whatever format the PNG held.
    return QImage::fromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "png")
        .convertToFormat(QImage::Format_RGB32);
}

/// What the page's script draws for an area: the pitch, and the area's pieces over it.
QImage composed(const QImage &pitch, const QImage &atlas, const QJsonArray &pieces)
{
    // QImage shares data implicitly and detaches when painted, so the pitch argument stays bare
    // for the next area.
    QImage image = pitch;
    QPainter painter(&image);
    for (const QJsonValue &value : pieces) {
        const QJsonArray piece = value.toArray();
        // Each piece is [atlasX, atlasY, width, height, pageX, pageY]; the atlas rectangle is
        // copied to the page position in array order, so later pieces cover earlier ones.
        painter.drawImage(QPoint(piece[4].toInt(), piece[5].toInt()), atlas,
                          QRect(piece[0].toInt(), piece[1].toInt(), piece[2].toInt(),
                                piece[3].toInt()));
    }
    return image;
}

QImage shown(const Tactic &tactic, AreaNumber area)
{
    const AreaCodes codes = tactic.codes(area);
    MarkerCodes markers {};
    // The area's codes are copied into a zero-initialised MarkerCodes, so any entry the copy does
    // not reach stays zero.
    std::copy(codes.begin(), codes.end(), markers.begin());
    return shownPicture(markerOrigins(markers), area);
}

} // namespace

// Checks webPage's output against the editor's pictures and checks the tacdump tool against the
// editor's export.
class WebPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void piecesMakeEveryAreaAsShown();
    void centreIsShownWithoutAScript();
    void nameIsText_data();
    void nameIsText();
    void nothingPointsElsewhere();
    void tacdumpWritesTheEditorsPage();
    void tacdumpNeverWritesOverTheTactic();

private:
    QTemporaryDir dir;
};

void WebPageTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // Points settings at a folder inside the temporary directory, and stops the run if that fails.
    QVERIFY(keepSettingsIn(dir.filePath(QStringLiteral("settings"))));
}

void WebPageTest::piecesMakeEveryAreaAsShown()
{
    const Tactic tactic = sharingTactic();
    // The 1.0 is the seconds-per-area value, which is read back at the end as secondsPerArea.
    const QString page = QString::fromUtf8(webPage(tactic, QStringLiteral("team.tac"), 1.0));
    const QImage pitch = dataImage(between(page, QStringLiteral("id=\"ground\" src=\""),
                                           QStringLiteral("\"")));
    const QImage atlas = dataImage(between(page, QStringLiteral(".piece { background-image: url("),
                                           QStringLiteral(")")));
    QVERIFY(!pitch.isNull());
    QVERIFY(!atlas.isNull());
    // The per-area data sits as JSON in a script element, so it can be parsed here without running
    // any script.
    const QString json = between(page, QStringLiteral("<script type=\"application/json\" id=\"data\">"),
                                 QStringLiteral("</script>"));
    QJsonParseError error;
    const QJsonObject data = QJsonDocument::fromJson(json.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray areas = data[QStringLiteral("areas")].toArray();
    // There is one entry per area, in order, so areas[area - 1] belongs to that area.
    QCOMPARE(areas.size(), areaCount);
    for (int area = 1; area <= areaCount; ++area) {
        const QJsonObject reads = areas[area - 1].toObject();
        // The picture made from the page's pieces must equal the editor's picture pixel for pixel;
        // on failure the message names the area.
        QVERIFY2(composed(pitch, atlas, reads[QStringLiteral("pieces")].toArray())
                     == shown(tactic, AreaNumber(area)),
                 qPrintable(QStringLiteral("area %1").arg(area)));
        QVERIFY(reads[QStringLiteral("formation")].toString().startsWith(
            QStringLiteral("Ball area %1").arg(area)));
    }
    // The player without a place has no marker to name.
    QVERIFY(areas[0].toObject()[QStringLiteral("players")].toArray()[6].isNull());
    // Index 5 is player 6, whose area-1 code from sharingTactic is (5 << 4) | (1 + 6) % 16 = 0x57.
    QCOMPARE(areas[0].toObject()[QStringLiteral("players")].toArray()[5].toObject()[
                 QStringLiteral("words")].toString(),
             playerWords(6, 0x57));
    // The play's timing comes with the page.
    QCOMPARE(data[QStringLiteral("secondsPerArea")].toDouble(), 1.0);
}

// Reads the centre area's pieces from the static markup instead of the JSON, turning each inline
// style back into the array order that composed expects.
void WebPageTest::centreIsShownWithoutAScript()
{
    const Tactic tactic = sharingTactic();
    const QString page = QString::fromUtf8(webPage(tactic, QStringLiteral("team.tac"), 1.0));
    const QImage pitch = dataImage(between(page, QStringLiteral("id=\"ground\" src=\""),
                                           QStringLiteral("\"")));
    const QImage atlas = dataImage(between(page, QStringLiteral(".piece { background-image: url("),
                                           QStringLiteral(")")));
    // The pieces written into the markup, as the browser lays them out.
    const QString markup = between(page, QStringLiteral("<div id=\"pieces\">"),
                                   QStringLiteral("</div>\n"));
    // The background offsets are negative in CSS, so the pattern holds the minus signs and
    // captures only the digits.
    static const QRegularExpression piece(
        QStringLiteral("left:(\\d+)px;top:(\\d+)px;width:(\\d+)px;height:(\\d+)px;"
                       "background-position:-(\\d+)px -(\\d+)px"));
    QJsonArray pieces;
    for (const QRegularExpressionMatch &match : piece.globalMatch(markup)) {
        // Captures 5 and 6 are the atlas position, 3 and 4 the size, and 1 and 2 the page
        // position.
        pieces.append(QJsonArray { match.captured(5).toInt(), match.captured(6).toInt(),
                                   match.captured(3).toInt(), match.captured(4).toInt(),
                                   match.captured(1).toInt(), match.captured(2).toInt() });
    }
    QVERIFY(!pieces.isEmpty());
    QVERIFY(composed(pitch, atlas, pieces) == shown(tactic, centreArea));
    // The page must hold one table row per area.
    QCOMPARE(page.count(QStringLiteral("<tr id=\"area-")), areaCount);
}

void WebPageTest::nameIsText_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("heading");
    // Every &, < and > is escaped, including the &amp; already in the name, which becomes
    // &amp;amp;.
    QTest::newRow("markup") << QByteArray("<b>bold & <i>team&amp;.tac")
                            << QStringLiteral("&lt;b&gt;bold &amp; &lt;i&gt;team&amp;amp;.tac");
    // A byte that is not UTF-8 must appear in the heading as a shell-style quoted name with an
    // octal escape.
    QTest::newRow("not UTF-8") << QByteArray("team\xff.tac")
                               << QStringLiteral("$'team\\377.tac'");
    // Valid UTF-8 beyond ASCII must appear as the character itself.
    QTest::newRow("beyond ASCII") << QByteArray("\xc3\xa9quipe.tac") << QStringLiteral("\u00e9quipe.tac");
}

void WebPageTest::nameIsText()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, heading);
    const QString page = QString::fromUtf8(
        webPage(sharingTactic(), QStringLiteral("folder/") + argumentText(name), 1.0));
    const QString shownHeading = between(page, QStringLiteral("<h1 id=\"name\">"),
                                         QStringLiteral("</h1>"));
    QCOMPARE(shownHeading, heading);
}

void WebPageTest::nothingPointsElsewhere()
{
    const QString page = QString::fromUtf8(webPage(sharingTactic(), QStringLiteral("a.tac"), 1.0));
    // Every address in the page is the page's own data or a place within it.
    static const QRegularExpression address(
        QStringLiteral("(?:src|href|action)\\s*=\\s*\"(?!data:|#)|url\\((?!data:)|@import|"
                       "https?:|fetch\\(|XMLHttpRequest|WebSocket|EventSource|sendBeacon"));
    const QRegularExpressionMatch found = address.match(page);
    // On a match, the failure message shows about 40 characters before it and 80 from it.
    QVERIFY2(!found.hasMatch(), qPrintable(page.mid(found.capturedStart() - 40, 120)));
    // And the browser is told to fetch nothing.
    QVERIFY(page.contains(QStringLiteral("default-src 'none'")));
}

// tacdump writes the page to a file and, given -, to standard output; both must match the editor's
// export of the same tactic byte for byte.
void WebPageTest::tacdumpWritesTheEditorsPage()
{
    const QString team = dir.filePath(QStringLiteral("team.tac"));
    {
        QFile file(team);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds bytesToSave, so tacdump and the editor both read the same saved form.
        const std::vector<std::uint8_t> bytes = sharingTactic().bytesToSave();
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    }
    const QString drawn = dir.filePath(QStringLiteral("tacdump.html"));
    QProcess tacdump;
    tacdump.start(QStringLiteral(TACDUMP), { QStringLiteral("--html"), drawn, team });
    QVERIFY(tacdump.waitForFinished(120000));
    // Any text on standard error fails the test, even when the exit code is zero.
    QCOMPARE(tacdump.readAllStandardError(), QByteArray());
    QCOMPARE(tacdump.exitCode(), 0);

    QProcess toOutput;
    toOutput.start(QStringLiteral(TACDUMP), { QStringLiteral("--html"), QStringLiteral("-"), team });
    QVERIFY(toOutput.waitForFinished(120000));
    QCOMPARE(toOutput.exitCode(), 0);
    QCOMPARE(toOutput.readAllStandardOutput(), fileBytes(drawn));

    const QString exported = dir.filePath(QStringLiteral("editor.html"));
    // The queued save answer sends the export to editor.html.
    FakePrompts fake;
    fake.saveAnswers << exported;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    action(window, QStringLiteral("exportWebPage"))->trigger();
    // fake.told must stay empty after the export.
    QCOMPARE(fake.told, QStringList());
    QCOMPARE(fileBytes(exported), fileBytes(drawn));
    QVERIFY2(window.resultText().contains(QStringLiteral("editor.html")),
             qPrintable(window.resultText()));
}

// Naming the tactic as both output and input must be refused with exit code 2 and a "would
// overwrite" message, leaving the file's bytes unchanged.
void WebPageTest::tacdumpNeverWritesOverTheTactic()
{
    const QString team = dir.filePath(QStringLiteral("kept.tac"));
    const std::vector<std::uint8_t> bytes = sharingTactic().bytesToSave();
    const QByteArray before(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    {
        QFile file(team);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    QProcess tacdump;
    tacdump.start(QStringLiteral(TACDUMP), { QStringLiteral("--html"), team, team });
    QVERIFY(tacdump.waitForFinished(120000));
    QCOMPARE(tacdump.exitCode(), 2);
    QVERIFY(tacdump.readAllStandardError().contains("would overwrite"));
    QCOMPARE(fileBytes(team), before);
}

QTEST_MAIN(WebPageTest)
#include "webpage_test.moc"
