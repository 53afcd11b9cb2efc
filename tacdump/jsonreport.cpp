#include "tacdump/jsonreport.h"

#include "tacdump/tacticsdump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace tactics;

namespace {

QJsonObject playerObject(int player, const PlayerByte &read)
{
    QJsonObject object { { "player", player },           { "position", read.position },
                         { "code", QJsonValue::Null },   { "cell", QJsonValue::Null },
                         { "column", QJsonValue::Null }, { "row", QJsonValue::Null },
                         { "marker", QJsonValue::Null } };
    if (!read.code) {
        return object;
    }
    object["code"] = *read.code;
    if (const auto place = cellPlace(*read.code)) {
        object["cell"] = place->cell;
        object["column"] = place->column;
        object["row"] = place->row;
        object["marker"] = QJsonObject { { "x", place->marker.x }, { "y", place->marker.y } };
    }
    return object;
}

} // namespace

QByteArray jsonReport(const QString &fileName, const TacticsDump &dump)
{
    QJsonArray areas;
    for (const AreaReads &reads : dump.areas) {
        QJsonArray players;
        for (int player = 1; player <= playerCount; ++player) {
            players.append(playerObject(player, reads.players[player - 1]));
        }
        areas.append(QJsonObject { { "area", reads.area }, { "players", players } });
    }
    const QJsonObject root { { "file", fileName },
                             { "size", dump.reach.bytes },
                             { "sizeOrMore", dump.reach.orMore },
                             { "playerBytes", dump.playerBytes() },
                             { "beyondEnd", dump.beyondEnd() },
                             { "noCell", dump.noCell() },
                             { "areas", areas } };
    return QJsonDocument(root).toJson();
}
