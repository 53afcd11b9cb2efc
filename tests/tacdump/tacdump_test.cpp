/*
 * Runs the tacdump program as a child process and checks its text and JSON output, the pictures it
 * draws, its error messages and its help. initTestCase writes the tactics files into a temporary
 * folder first. Every test then goes through run, which turns each "@name" argument into a path in
 * that folder and returns the exit status and both output streams. Each data-driven slot runs once
 * per row of its _data table. The picture tests compare tacdump's PNG with the viewer's pitch
 * after Form1 is driven to the same area, and with the pictures kept in the docs folder.
 */
#include "words/placewords.h"
#include "tests/support/fakeprompt.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "tests/tacdump/commandrun.h"
#include "tests/tacdump/testsystem.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include "tactics/formation.h"
#include "tactics/pitchgeometry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Path of the program under test, given at build time by the macro TACDUMP; run encodes it with
// QFile::encodeName.
const QString tacdump = QStringLiteral(TACDUMP);

/// Codes of F0 to FF for player 2, every area.
int noCellCode(int player, int area)
{
    // Area 1 gives F1, area 16 gives F0 and area 35 gives F3, so each of the 35 areas has one code
    // without a cell. The "codes F0 to FF" rows expect exactly 35 such bytes, and "03 F3 23 ..."
    // for area 35.
    return player == 2 ? 0xF0 | (area % 16) : fixtureCode(player, area);
}

// What run returns: the exit status, and standard output and error each decoded as UTF-8.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

QPoint markerCentre(int code)
{
    // The point 8 pixels right and 8 down from the origin markerOrigin gives for the code, cast to
    // a byte first; isRed samples this point.
    return markerOrigin(static_cast<std::uint8_t>(code)) + QPoint(8, 8);
}

bool isRed(const QImage &image, QPoint p)
{
    const QColor colour = image.pixelColor(p);
    // Needs a bright red with little green or blue, so only a strongly red pixel counts.
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
}

/// Where the sheet's thumbnail k (0 for area 35) and its caption above it lie.
QPoint sheetCorner(int k)
{
    // Five thumbnails to a row, 220 apart, and rows 309 apart, after a margin of 12. For example,
    // k = 17 (area 18) is column 2, row 3, at (452, 939).
    return QPoint(12 + k % 5 * 220, 12 + k / 5 * 309);
}

/// The sheet with its captions painted over.
QImage withoutCaptions(QImage sheet)
{
    // Each of the 35 captions, 208 by 24 from its corner, turns white, so two sheets compare equal
    // when only their caption fonts differ.
    for (int k = 0; k < 35; ++k) {
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 208; ++x) {
                sheet.setPixelColor(sheetCorner(k) + QPoint(x, y), Qt::white);
            }
        }
    }
    return sheet;
}

/// Paths like "areas/17/players/0/code" and the values there; undefined for a field that is
/// not there, which a QJsonObject would drop.
using JsonValues = QList<QPair<QString, QJsonValue>>;

/// The JSON value at a path like "areas/17/players/0/code".
QJsonValue valueAt(QJsonValue value, const QString &path)
{
    // A step that parses as an integer indexes an array and any other step names an object field,
    // so a field whose name is a number cannot be reached.
    for (const QString &step : path.split(u'/')) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        // A missing field or an index past the end of the array gives an undefined value instead
        // of failing. The one-area row relies on this when it expects "areas/1" to be Undefined.
        value = isIndex ? value.toArray().at(index) : value.toObject().value(step);
    }
    return value;
}

} // namespace

// Each slot with a _data twin runs once for every row that the twin adds.
class TacdumpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text_data();
    void text();
    void json_data();
    void json();
    void placesAreTheEditorsPlaces();
    void badInput_data();
    void badInput();
    void pngIsTheViewersPicture_data();
    void pngIsTheViewersPicture();
    void sheetLaysOutTheAreas();
    void helpAndVersion();
    void readmePicturesAreCurrent_data();
    void readmePicturesAreCurrent();

private:
    void writeFile(const QString &name, const QByteArray &bytes) { writeFixture(dir, name, bytes); }
    /// An argument "@name" stands for the path of `name` in the fixtures' folder.
    Run run(QStringList arguments);
    QString path(const QString &name) const { return dir.filePath(name); }

    // Holds the tactics files and every picture the tests write; QTemporaryDir removes it together
    // with the test object.
    QTemporaryDir dir;
    /// Why there is no FIFO "pipe.tac"; empty when there is.
    QString noFifo;
};

void TacdumpTest::initTestCase()
{
    // Without the folder no fixture can be written, so every later test would fail for that reason
    // alone.
    QVERIFY(dir.isValid());
    // 359 bytes reach the last position tacdump reads, so "full" reports "Reach: 359 bytes or
    // more" and no byte beyond the end.
    writeFile("full", tacticsBytes(359));
    writeFile("short", tacticsBytes(200));
    writeFile("358", tacticsBytes(358));
    writeFile("nocell", tacticsBytes(359, noCellCode));
    writeFile("empty", {});
    // Its name has spaces and letters beyond ASCII; the JSON row that opens it checks that such a
    // name reaches tacdump intact.
    writeFile("Équipe première 4-4-2.TAC", tacticsBytes(359));
    // A failure is kept as text instead of failing initTestCase, so only badInput's FIFO row is
    // skipped.
    noFifo = makeFifo(path("pipe.tac"));
}

Run TacdumpTest::run(QStringList arguments)
{
    // "@." becomes the folder itself, which the "directory" row uses; arguments without "@" pass
    // unchanged.
    for (QString &argument : arguments) {
        if (argument.startsWith(u'@')) {
            argument = path(argument.mid(1));
        }
    }
    Command command;
    command.program = QFile::encodeName(tacdump);
    for (const QString &argument : arguments) {
        // Arguments are passed as UTF-8 bytes, so the name with letters beyond ASCII arrives
        // encoded that way.
        command.arguments << argument.toUtf8();
    }
    const Finished finished = runCommand(command);
    return { finished.status, QString::fromUtf8(finished.out), QString::fromUtf8(finished.err) };
}

void TacdumpTest::text_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");

    // text looks for these lines in this order and allows any other lines between them, so only
    // some rows of the grid of areas 35 to 1, five at a time, are listed.
    QTest::newRow("full file")
        << QStringList { "@full" }
        << QStringList {
               "area 35         area 34         area 33         area 32         area 31",
               "03 13 23 33 43  02 12 22 32 42  01 11 21 31 41  00 10 20 30 40  0F 1F 2F 3F 4F",
               "53 63 73 83 93  52 62 72 82 92  51 61 71 81 91  50 60 70 80 90  5F 6F 7F 8F 9F",
               "area 20         area 19         area 18         area 17         area 16",
               "04 14 24 34 44  03 13 23 33 43  02 12 22 32 42  01 11 21 31 41  00 10 20 30 40",
               "area 5          area 4          area 3          area 2          area 1",
               "05 15 25 35 45  04 14 24 34 44  03 13 23 33 43  02 12 22 32 42  01 11 21 31 41",
               "55 65 75 85 95  54 64 74 84 94  53 63 73 83 93  52 62 72 82 92  51 61 71 81 91",
               "Reach: 359 bytes or more",
               "Beyond the end: 0 of 350 player bytes",
               "No cell (F0 to FF): 0 of 350 player bytes",
           };
    // Position 200, the last byte, is player 6's for area 16.
    QTest::newRow("short file")
        << QStringList { "@short" }
        << QStringList {
               "area 35         area 34         area 33         area 32         area 31",
               "03 13 23 33 43  02 12 22 32 42  01 11 21 31 41  00 10 20 30 40  0F 1F 2F 3F 4F",
               "-- -- -- -- --  -- -- -- -- --  -- -- -- -- --  -- -- -- -- --  -- -- -- -- --",
               "area 20         area 19         area 18         area 17         area 16",
               "-- -- -- -- --  -- -- -- -- --  -- -- -- -- --  -- -- -- -- --  50 -- -- -- --",
               "Reach: 200 bytes",
               "Beyond the end: 159 of 350 player bytes",
               "No cell (F0 to FF): 0 of 350 player bytes",
           };
    // One byte short of the last position read: the file's end is known.
    QTest::newRow("one byte short") << QStringList { "@358" }
                                    << QStringList {
                                           "Reach: 358 bytes",
                                           "Beyond the end: 1 of 350 player bytes",
                                       };
    // With no bytes, all 350 player bytes are beyond the end, so every cell of the grid shows
    // "--".
    QTest::newRow("empty file")
        << QStringList { "@empty" }
        << QStringList {
               "-- -- -- -- --  -- -- -- -- --  -- -- -- -- --  -- -- -- -- --  -- -- -- -- --",
               "Reach: 0 bytes",
               "Beyond the end: 350 of 350 player bytes",
           };
    // Player 2's bytes are F0 | (area % 16). The second code of each area reads F3, F2, F1, F0 and
    // FF for areas 35 to 31.
    QTest::newRow("codes F0 to FF")
        << QStringList { "@nocell" }
        << QStringList {
               "03 F3 23 33 43  02 F2 22 32 42  01 F1 21 31 41  00 F0 20 30 40  0F FF 2F 3F 4F",
               "Beyond the end: 0 of 350 player bytes",
               "No cell (F0 to FF): 35 of 350 player bytes",
           };
    // Positions follow 10 + 35 (player − 1) + area − 1. Player 10 of area 18 is 10 + 315 + 17 =
    // 342, and the last one, player 10 of area 35, is 359, the size of the full file.
    QTest::newRow("one area") << QStringList { "--area", "18", "@full" }
                              << QStringList {
                                     "Area 18",
                                     "player  position  code  cell  column  row  marker",
                                     "     1        27    02   237       0    2  (476, 544)",
                                     "    10       342    92    93       9    2  (188, 544)",
                                     "Reach: 359 bytes or more",
                                     "Beyond the end: 0 of 10 player bytes",
                                     "No cell (F0 to FF): 0 of 10 player bytes",
                                 };
    // In area 16, player 6 sits at 200, the last byte. Players 7 to 10 lie at 235, 270, 305 and
    // 340, all beyond it, which makes 4 of 10.
    QTest::newRow("one area of a short file")
        << QStringList { "-a", "16", "@short" }
        << QStringList {
               "     6       200    50   159       5    0  (316, 624)",
               "     7       235    --  out of sight: beyond the end of the file",
               "Reach: 200 bytes",
               "Beyond the end: 4 of 10 player bytes",
           };
    // "--area=1" is the joined form of the option. Player 2's byte at position 45 holds F1, which
    // names no cell.
    QTest::newRow("one area with codes F0 to FF")
        << QStringList { "--area=1", "@nocell" }
        << QStringList {
               "     2        45    F1  out of sight: the code names no cell",
               "No cell (F0 to FF): 1 of 10 player bytes",
           };
}

void TacdumpTest::text()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);

    const Run result = run(arguments);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    // The output is split into whole lines, so indexOf below matches only a line that equals the
    // expected text entirely.
    const QStringList out = result.out.split(u'\n');
    // The first line names the file: the last argument with its "@" dropped, resolved in the
    // folder.
    QCOMPARE(out.first(), QStringLiteral("File: ") + path(arguments.last().mid(1)));
    qsizetype from = 0;
    for (const QString &line : lines) {
        // Searching from just past the previous match keeps the expected lines in order while
        // letting other lines sit between them.
        const qsizetype at = out.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable("missing or out of order: " + line + "\n" + result.out));
        from = at + 1;
    }
}

void TacdumpTest::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<JsonValues>("values");

    // "column" and "row" must be absent: the fields are named columnFromRight and rowFromBottom,
    // and valueAt gives Undefined only for a missing field.
    QTest::newRow("full file") << QStringList { "--json", "@full" }
                               << JsonValues {
                                      { "format", 2 },
                                      { "reach", 359 },
                                      { "reachOrMore", true },
                                      { "playerBytes", 350 },
                                      { "beyondEnd", 0 },
                                      { "noCell", 0 },
                                      { "areas/0/area", 1 },
                                      { "areas/34/area", 35 },
                                      { "areas/17/players/0/code", 0x02 },
                                      { "areas/17/players/9/player", 10 },
                                      { "areas/17/players/9/position", 342 },
                                      { "areas/17/players/9/code", 0x92 },
                                      { "areas/17/players/9/cell", 93 },
                                      { "areas/17/players/9/columnFromRight", 9 },
                                      { "areas/17/players/9/rowFromBottom", 2 },
                                      { "areas/17/players/9/column", QJsonValue::Undefined },
                                      { "areas/17/players/9/row", QJsonValue::Undefined },
                                      { "areas/17/players/9/marker/x", 188 },
                                      { "areas/17/players/9/marker/y", 544 },
                                  };
    // Player 7 of area 16 (index 6) is at 235, past the 200 bytes, so its code, cell and marker
    // are null rather than missing. The 359 − 200 = 159 bytes beyond the end give beyondEnd.
    QTest::newRow("short file") << QStringList { "--json", "@short" }
                                << JsonValues {
                                       { "format", 2 },
                                       { "reach", 200 },
                                       { "reachOrMore", false },
                                       { "beyondEnd", 159 },
                                       { "areas/15/players/5/code", 0x50 },
                                       { "areas/15/players/6/position", 235 },
                                       { "areas/15/players/6/code", QJsonValue::Null },
                                       { "areas/15/players/6/cell", QJsonValue::Null },
                                       { "areas/15/players/6/marker", QJsonValue::Null },
                                   };
    // Player 2 of area 1 keeps its code F1, while its cell, column, row and marker are all null.
    QTest::newRow("codes F0 to FF")
        << QStringList { "--json", "@nocell" }
        << JsonValues {
               { "noCell", 35 },
               { "areas/0/players/1/code", 0xF1 },
               { "areas/0/players/1/cell", QJsonValue::Null },
               { "areas/0/players/1/columnFromRight", QJsonValue::Null },
               { "areas/0/players/1/rowFromBottom", QJsonValue::Null },
               { "areas/0/players/1/marker", QJsonValue::Null },
           };
    // The chosen area is the only entry in "areas", at index 0, so its player 1 must hold the code
    // fixtureCode gives for player 1 of area 18.
    QTest::newRow("spaces and letters beyond ASCII")
        << QStringList { "--json", "--area", "18", "@Équipe première 4-4-2.TAC" }
        << JsonValues { { "areas/0/players/0/code", fixtureCode(1, 18) } };
    // With one area, the counts cover only its 10 players. Player 6 of area 35 is at 10 + 175 + 34
    // = 219, beyond the 200 bytes, so players 6 to 10 make beyondEnd 5, and no second area
    // follows.
    QTest::newRow("one area") << QStringList { "--json", "--area", "35", "@short" }
                              << JsonValues {
                                     { "playerBytes", 10 },
                                     { "beyondEnd", 5 },
                                     { "areas/0/area", 35 },
                                     { "areas/0/players/0/position", 44 },
                                     { "areas/0/players/0/marker/y", 504 },
                                     { "areas/0/players/5/code", QJsonValue::Null },
                                     { "areas/1", QJsonValue::Undefined },
                                 };
}

void TacdumpTest::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(JsonValues, values);

    const Run result = run(arguments);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    // Anything that is not a single well-formed JSON document fails here, before any field is
    // looked at.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY2(result.out.count(u'\n') > 100, "one file's JSON is indented over many lines");
    // The "file" field must be the resolved path, just as in the first line of the text output.
    QCOMPARE(document["file"].toString(), path(arguments.last().mid(1)));
    for (const auto &[at, value] : values) {
        // QJsonValue equality compares the type as well as the value, so Null, Undefined and a
        // number each match only themselves; a failure prints the path.
        QVERIFY2(valueAt(document.object(), at) == value, qPrintable(at));
    }
}

void TacdumpTest::placesAreTheEditorsPlaces()
{
    // Every code once, and some twice: player p's byte for area a holds 35 (p - 1) + a - 1.
    writeFile("everycode", tacticsBytes(359, [](int player, int area) {
                  // The % 256 wraps: player 8 of area 11 gets 35·7 + 10 = 255 and area 12 gets 0.
                  // The 350 bytes therefore hold codes 00 to FF once, and 00 to 5D a second time.
                  return (35 * (player - 1) + area - 1) % 256;
              }));
    const Run result = run({ "--json", "@everycode" });
    QCOMPARE(result.status, 0);
    const QJsonArray areas = QJsonDocument::fromJson(result.out.toUtf8())["areas"].toArray();
    // A run over the full file lists all 35 areas.
    QCOMPARE(areas.size(), 35);
    int placed = 0;
    for (const QJsonValue area : areas) {
        for (const QJsonValue player : area["players"].toArray()) {
            const auto code = static_cast<tactics::CellCode>(player["code"].toInt());
            const QJsonValue column = player["columnFromRight"];
            const QJsonValue row = player["rowFromBottom"];
            // The words follow columnAndRow's wording. A null on one side only prints −1, so only
            // both null or both numbers can match the editor's words.
            const QString words = column.isNull() && row.isNull()
                ? QStringLiteral("no place")
                : QStringLiteral("column %1, row %2").arg(column.toInt(-1)).arg(row.toInt(-1));
            QCOMPARE(words, columnAndRow(code));
            // isDouble is true for any JSON number, so this counts the players that are given a
            // column.
            placed += column.isDouble();
        }
    }
    // 240 is the 256 codes less the 16 from F0 to FF, and 94 the repeated codes 00 to 5D, none of
    // which fall in that range. So every code outside F0 to FF must have a place.
    QCOMPARE(placed, 240 + 94);
}

void TacdumpTest::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Usage errors end with this hint and exit with 2. The two rows that fail while writing the
    // output exit with 1 and give no hint.
    const QString tryHelp = QStringLiteral(" Try 'tacdump --help'.");
    // A message starting with "@" gets the folder's path put in its place by badInput, just as run
    // does for arguments.
    QTest::newRow("missing file") << QStringList { "@missing.tac" } << 2
                                  << "@missing.tac: No such file or directory";
    QTest::newRow("directory") << QStringList { "--area", "3", "@." } << 2 << "@.: Is a directory";
    // No writer: opening it blocking would hang.
    QTest::newRow("fifo") << QStringList { "@pipe.tac" } << 2 << "@pipe.tac: Not a regular file";
    QTest::newRow("area 0") << QStringList { "--area", "0", "@full" } << 2
                            << "The area must be a number from 1 to 35, not '0'." + tryHelp;
    QTest::newRow("area 36") << QStringList { "--json", "-a", "36", "@full" } << 2
                             << "The area must be a number from 1 to 35, not '36'." + tryHelp;
    QTest::newRow("area not a number")
        << QStringList { "--area=x", "@full" } << 2
        << "The area must be a number from 1 to 35, not 'x'." + tryHelp;
    QTest::newRow("no file") << QStringList { "--json" } << 2 << "No tactics file given." + tryHelp;
    QTest::newRow("picture of two files") << QStringList { "--png", "@two.png", "@full", "@short" }
                                          << 2 << "--png draws one tactics file, not 2." + tryHelp;
    // An empty argument after --png counts as no name at all, the same as "--png=" below.
    QTest::newRow("picture with no name")
        << QStringList { "--png", "", "@full" } << 2
        << "--png needs the name of the picture to write." + tryHelp;
    QTest::newRow("picture with no name, joined")
        << QStringList { "--png=", "@full" } << 2
        << "--png needs the name of the picture to write." + tryHelp;
    QTest::newRow("JSON and a picture") << QStringList { "--json", "--png", "@both.png", "@full" }
                                        << 2 << "--json and --png do not go together." + tryHelp;
    QTest::newRow("unknown option")
        << QStringList { "--csv", "@full" } << 2 << "Unknown option 'csv'." + tryHelp;
    // "nowhere" is never created, so the PNG write fails after the arguments have been accepted.
    QTest::newRow("picture nowhere") << QStringList { "--png", "@nowhere/out.png", "@full" } << 1
                                     << "@nowhere/out.png: No such file or directory";
    QTest::newRow("play with no path") << QStringList { "--gif", "@play.gif", "@full" } << 2
                                       << "--gif needs either --column or --path." + tryHelp;
    QTest::newRow("play with a column and a path")
        << QStringList { "--gif", "@play.gif", "--column", "3", "--path", "3,8", "@full" } << 2
        << "--gif needs either --column or --path." + tryHelp;
    QTest::newRow("column 6") << QStringList { "--gif", "@play.gif", "--column", "6", "@full" } << 2
                              << "The column must be a number from 1 to 5, not '6'." + tryHelp;
    QTest::newRow("path of one area")
        << QStringList { "--gif", "@play.gif", "--path", "18,18", "@full" } << 2
        << "The path must go through at least two areas." + tryHelp;
    QTest::newRow("path beyond the areas")
        << QStringList { "--gif", "@play.gif", "--path", "18,36", "@full" } << 2
        << "The path must be area numbers from 1 to 35 joined by commas, not '18,36'." + tryHelp;
    QTest::newRow("column without a play") << QStringList { "--column", "3", "@full" } << 2
                                           << "--column goes only with --gif." + tryHelp;
    QTest::newRow("a picture and a play")
        << QStringList { "--png", "@a.png", "--gif", "@a.gif", "--column", "3", "@full" } << 2
        << "--png and --gif do not go together." + tryHelp;
    QTest::newRow("play of two files")
        << QStringList { "--gif", "@two.gif", "--column", "3", "@full", "@short" } << 2
        << "--gif draws one tactics file, not 2." + tryHelp;
    QTest::newRow("two columns")
        << QStringList { "--gif", "@play.gif", "--column", "3", "--column", "4", "@full" } << 2
        << "--column is given more than once." + tryHelp;
    QTest::newRow("two paths")
        << QStringList { "--gif", "@play.gif", "--path", "3,8", "--path=8,13", "@full" } << 2
        << "--path is given more than once." + tryHelp;
    QTest::newRow("two areas") << QStringList { "-a", "3", "--area", "4", "@full" } << 2
                               << "--area is given more than once." + tryHelp;
    QTest::newRow("one way and back")
        << QStringList { "--gif", "@play.gif", "--column", "3", "--one-way", "--there-and-back",
                         "@full" }
        << 2 << "--there-and-back and --one-way do not go together." + tryHelp;
    QTest::newRow("back without a play") << QStringList { "--there-and-back", "@full" } << 2
                                         << "--there-and-back goes only with --gif." + tryHelp;
    // 51 copies of "18,23" joined by commas make 102 areas, two over the limit.
    QTest::newRow("a path too long")
        << QStringList { "--gif", "@play.gif", "--path", QStringList(51, "18,23").join(u','),
                         "@full" }
        << 2 << "The play goes through 102 ball areas; an animation goes through at most 100."
                    + tryHelp;
    // 25 copies and a final 18 make 51 areas. There and back repeats all but the far end, so 51 +
    // 50 = 101.
    QTest::newRow("a path too long there and back")
        << QStringList { "--gif", "@play.gif", "--there-and-back", "--path",
                         QStringList(25, "18,23").join(u',') + ",18", "@full" }
        << 2 << "The play goes through 101 ball areas; an animation goes through at most 100."
                    + tryHelp;
    // The output "@full" is the input itself. It is refused with status 2, and the "@" resolves to
    // the same path in the arguments and in the message.
    QTest::newRow("play over the tactics file")
        << QStringList { "--gif", "@full", "--column", "3", "@full" } << 2
        << "@full: The output would overwrite this tactics file";
    QTest::newRow("play nowhere") << QStringList { "--gif", "@nowhere/out.gif", "--path", "3,8",
                                                   "@full" }
                                  << 1 << "@nowhere/out.gif: No such file or directory";
}

void TacdumpTest::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);

    // Skipped only where makeFifo gave a reason, so every other row still runs.
    if (arguments.contains(QStringLiteral("@pipe.tac")) && !noFifo.isEmpty()) {
        QSKIP(qPrintable(noFifo));
    }
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    // An error must write nothing to standard output.
    QCOMPARE(result.out, QString());
    if (message.startsWith(u'@')) {
        // Mirrors the expansion in run and path: the folder's path, a slash, then the name.
        message = dir.path() + u'/' + message.mid(1);
    }
    // Each message starts with the program's name and ends in a single newline.
    QCOMPARE(result.err, "tacdump: " + message + "\n");
}

void TacdumpTest::pngIsTheViewersPicture_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("area");
    QTest::newRow("centre") << "full" << 18;
    QTest::newRow("area 11") << "full" << 11;
    // In the 200-byte file, players 7 to 10 of area 16 have no byte.
    QTest::newRow("players 7 to 10 beyond the end") << "short" << 16;
    QTest::newRow("player 2 on no cell") << "nocell" << 1;
}

void TacdumpTest::pngIsTheViewersPicture()
{
    QFETCH(QString, fixture);
    QFETCH(int, area);

    // The name joins fixture and area, as in "short-16.png", so no row overwrites another's
    // picture.
    const QString picture = path(QStringLiteral("%1-%2.png").arg(fixture).arg(area));
    const Run result = run({ "--png", picture, "--area", QString::number(area), "@" + fixture });
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QString());
    const QImage written(picture);
    // Player 1's marker must be red at its centre in the written PNG.
    QVERIFY(isRed(written, markerCentre(fixtureCode(1, area))));

    // The viewer is driven the way a user would drive it: it opens this same fixture, then the
    // area is clicked.
    FakePrompt fake({ path(fixture) });
    Form1 form(fake.prompt());
    openTactic(form);
    clickArea(form, area);
    // The click must have selected exactly the area passed to tacdump.
    QCOMPARE(int(form.state().selectedArea), area);
    QCOMPARE(form.pitch()->items().Shape2, PitchItems::outOfSight);
    const QImage shown = form.pitch()->grab().toImage();
    // Both images are brought to one pixel format, so only the drawn pixels are compared.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             shown.convertToFormat(QImage::Format_RGB32));
}

void TacdumpTest::sheetLaysOutTheAreas()
{
    const QString picture = path("sheet.png");
    const Run result = run({ "--png", picture, "@full" });
    QCOMPARE(result.status, 0);
    const QImage sheet(picture);
    // Thumbnails of two fifths of the pitch, 208 by 273, under captions 24 high, 12 apart.
    QCOMPARE(sheet.size(), QSize(12 + 5 * 220, 12 + 7 * 309));

    QImage otherCaption;
    // Corners and centre of the sheet: 35 and 31 lie on the first row, 5 and 1 on the last.
    for (const int area : { 35, 31, 18, 11, 5, 1 }) {
        // k counts down from area 35, so area 1 is k = 34, at row 6, column 4, with its corner at
        // (892, 1866).
        const QPoint corner = sheetCorner(35 - area);
        const QPoint thumbnail = corner + QPoint(0, 24);
        // This area's players are all there, and none stands where the next area's would.
        for (int player = 1; player <= 10; ++player) {
            // Thumbnails are two fifths of the pitch, so each marker's centre is scaled by 0.4,
            // and QPoint rounds the product.
            QVERIFY(isRed(sheet, thumbnail + markerCentre(fixtureCode(player, area)) * 0.4));
            QVERIFY(!isRed(sheet, thumbnail + markerCentre(fixtureCode(player, area + 1)) * 0.4));
        }
        // The caption is the strip just above the thumbnail, as wide as the thumbnail.
        const QImage caption = sheet.copy(QRect(corner, QSize(208, 24)));
        int dark = 0;
        for (int y = 0; y < caption.height(); ++y) {
            for (int x = 0; x < caption.width(); ++x) {
                // A pixel with lightness under 100 counts as drawn text.
                dark += caption.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            }
        }
        QVERIFY2(dark > 20, "the caption shows no text");
        // otherCaption starts null, so the first caption always passes. Each later one must differ
        // from the caption sampled just before it, which catches one caption repeated everywhere.
        QVERIFY(caption != otherCaption);
        otherCaption = caption;
    }
}

void TacdumpTest::helpAndVersion()
{
    const Run version = run({ "--version" });
    QCOMPARE(version.status, 0);
    // The version must be exactly one line on standard output: the name and three dot-separated
    // numbers.
    QVERIFY(QRegularExpression("^tacdump \\d+\\.\\d+\\.\\d+\n$").match(version.out).hasMatch());

    const Run help = run({ "--help" });
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QString());
    for (const char *text : { "Usage: tacdump [options] FILE...", "--area <N>", "--json",
                              "--png <OUT>", "--gif <OUT>", "--column <N>", "--path <AREAS>",
                              "--there-and-back", "--one-way" }) {
        QVERIFY2(help.out.contains(QLatin1String(text)), text);
    }
    // tacdump takes no options of Qt's, so there is no more help to show.
    QVERIFY(!help.out.contains(QLatin1String("--help-all")));
    // --help-all must still be accepted, and it must print exactly the same text as --help.
    const Run helpAll = run({ "--help-all" });
    QCOMPARE(helpAll.status, 0);
    QCOMPARE(helpAll.err, QString());
    QCOMPARE(helpAll.out, help.out);
}

void TacdumpTest::readmePicturesAreCurrent_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the viewer") << "viewer-442-area18.png"
                                << QStringList { "--area", "18", "442.tac" };
    QTest::newRow("the sheet") << "sheet-433.png" << QStringList { "433.tac" };
}

void TacdumpTest::readmePicturesAreCurrent()
{
    QFETCH(QString, picture);
    QFETCH(QStringList, arguments);

    // Only the last argument, the tactics file, is turned into a path into the source tree's
    // examples folder.
    arguments.last() = QStringLiteral(SOURCE_DIR "/examples/") + arguments.last();
    const QString drawn = path(picture);
    const Run result = run(QStringList { "--png", drawn } + arguments);
    QCOMPARE(result.status, 0);
    const QImage committed = QImage(QStringLiteral(SOURCE_DIR "/docs/") + picture)
                                 .convertToFormat(QImage::Format_RGB32);
    // A missing or unreadable committed picture loads as a null image and fails here, not in a
    // comparison below.
    QVERIFY(!committed.isNull());
    const QImage now = QImage(drawn).convertToFormat(QImage::Format_RGB32);
    if (picture.startsWith(QLatin1String("sheet"))) {
        // Sheets are compared with their captions blanked first, so the pitches are checked even
        // where the fonts differ.
        QCOMPARE(withoutCaptions(now), withoutCaptions(committed));
        if (const QString fonts = otherCaptionFonts(); !fonts.isEmpty()) {
            // Where the captions come from other fonts, the test stops after the pitch comparison.
            QSKIP(qPrintable(fonts));
        }
    }
    // The viewer picture, and the sheet where the fonts match, must equal the committed picture
    // pixel for pixel.
    QCOMPARE(now, committed);
}

// QTEST_MAIN gives the application object under which Form1 and its pitch widget are built.
QTEST_MAIN(TacdumpTest)
#include "tacdump_test.moc"
