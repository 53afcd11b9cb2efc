/*
 * Renders a TacticsDump as plain text in two layouts, each followed by the same summary of reach
 * and counts. textTable lays each row of ball areas side by side, with each area's codes split
 * over two lines of half the players. textAreas gives one line per player of every area, with its
 * byte position, code and, when the code names a cell, the cell, its column and row and the
 * marker's origin. A byte the file lacks shows as "--".
 */
#include "tacdump/textreport.h"

#include "tacdump/tacticsdump.h"
#include "tactics/cellplace.h"
#include "tactics/codetext.h"
#include "tactics/pitchgeometry.h"

#include <QStringList>

using namespace tactics;

namespace {

// Two lines of this many codes hold one area's players in the table.
constexpr int playersPerLine = playerCount / 2;
// Shown in place of a code for a read that lies beyond the end of the file, as the table's heading
// explains.
const QString missingCode = QStringLiteral("--");

QString hex(CellCode code)
{
    return QString::fromLatin1(formatCode(code));
}

QString codeText(const PlayerByte &read)
{
    return read.code ? hex(*read.code) : missingCode;
}

/// Player bytes `first` to `first + 4` (0-based) of one area, as five codes.
QString codeLine(const AreaReads &reads, int first)
{
    QStringList codes;
    for (int index = first; index < first + playersPerLine; ++index) {
        codes << codeText(reads.players[index]);
    }
    return codes.join(u' ');
}

QString summary(const TacticsDump &dump)
{
    // The reach wording follows orMore: a read that stopped at the last player byte cannot rule
    // out a longer file.
    const QString size = dump.reach.orMore
        ? QStringLiteral("Reach: %1 bytes or more\n").arg(dump.reach.bytes)
        : QStringLiteral("Reach: %1 bytes\n").arg(dump.reach.bytes);
    // Both counts are out of the same total, the player bytes of every area in the dump.
    return size
        + QStringLiteral("Beyond the end: %1 of %2 player bytes\n")
              .arg(dump.beyondEnd())
              .arg(dump.playerBytes())
        + QStringLiteral("No cell (F0 to FF): %1 of %2 player bytes\n")
              .arg(dump.noCell())
              .arg(dump.playerBytes());
}

QString playerLine(int player, const PlayerByte &read)
{
    // Positive field widths right-align each value under the column heads "player", "position" and
    // "code" printed by textAreas.
    const QString start
        = QStringLiteral("%1  %2  %3").arg(player, 6).arg(read.position, 8).arg(codeText(read), 4);
    if (!read.code) {
        return start + QStringLiteral("  out of sight: beyond the end of the file");
    }
    // A line takes one of three endings: no byte, a code that names no cell, or the cell with its
    // place and marker.
    const auto cell = CellOfCode(*read.code);
    if (!cell) {
        return start + QStringLiteral("  out of sight: the code names no cell");
    }
    const CellPlace place = placeOfCell(*cell);
    // Dereferenced only once CellOfCode has given a cell for this code, so the code relies on
    // MarkerOrigin giving a point for every such code.
    const Point marker = *MarkerOrigin(*read.code);
    return start
        + QStringLiteral("  %1  %2  %3  (%4, %5)")
              .arg(*cell, 4)
              .arg(place.column, 6)
              .arg(place.row, 3)
              .arg(marker.x)
              .arg(marker.y);
}

} // namespace

QString textTable(const QString &fileName, const TacticsDump &dump)
{
    QString text = QStringLiteral("File: %1\n"
                                  "Cell codes in hex, players 1 to 5 above players 6 to 10, "
                                  "each ball area where it lies\non the pitch; "
                                  "-- is a byte beyond the end of the file.\n")
                       .arg(fileName);
    // Walks the pitch's grid rather than the dump's order, so dump.areas must hold every area,
    // area n at index n − 1; `at` throws if the dump is shorter.
    for (int row = 0; row < areaRows; ++row) {
        QStringList heads;
        QStringList firstHalf;
        QStringList secondHalf;
        for (int column = 0; column < areaColumns; ++column) {
            const AreaNumber area = areaAt(row, column);
            const AreaReads &reads = dump.areas.at(area - 1);
            // Padded so that each head sits over its area's codes; trimming the joined line drops
            // the last head's trailing spaces.
            heads << QStringLiteral("area %1").arg(area).leftJustified(14);
            firstHalf << codeLine(reads, 0);
            secondHalf << codeLine(reads, playersPerLine);
        }
        // Each grid row becomes a blank line, a line of heads, then the first and second halves of
        // every area's codes.
        text += u'\n' + heads.join(QStringLiteral("  ")).trimmed() + u'\n'
            + firstHalf.join(QStringLiteral("  ")) + u'\n' + secondHalf.join(QStringLiteral("  "))
            + u'\n';
    }
    return text + u'\n' + summary(dump);
}

QString textAreas(const QString &fileName, const TacticsDump &dump)
{
    QString text = QStringLiteral("File: %1\n").arg(fileName);
    // Areas appear in the dump's own order, which may be any subset of the pitch.
    for (const AreaReads &reads : dump.areas) {
        text += QStringLiteral("\nArea %1\n").arg(reads.area)
            + QStringLiteral("player  position  code  cell  column  row  marker\n");
        for (int player = 1; player <= playerCount; ++player) {
            // Players are numbered from 1, while the formation is indexed from 0.
            text += playerLine(player, reads.players[player - 1]) + u'\n';
        }
    }
    return text + u'\n' + summary(dump);
}
