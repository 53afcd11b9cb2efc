/*
 * Builds the translated sentences that name a ball area, one player's place and a whole formation,
 * all under one translation context so that the marked strings and their lookups match. The area
 * overload of formationWords names the area with areaWords and passes that on as the heading. The
 * heading overload turns each code into a clause through placeWords, or into a "without a place"
 * clause when placeOfCode finds no place.
 */
#include "words/formationwords.h"

#include "tactics/cellplace.h"
#include "words/placewords.h"

#include <QCoreApplication>
#include <QStringList>

using namespace tactics;

namespace {

// The context must equal the one in every QT_TRANSLATE_NOOP below, or the marked strings are never
// found among the translations.
QString translated(const char *text)
{
    return QCoreApplication::translate("FormationWords", text);
}

} // namespace

QString areaWords(int area)
{
    return area == centreArea
        ? translated(QT_TRANSLATE_NOOP("FormationWords", "Ball area 18, the centre"))
        : translated(QT_TRANSLATE_NOOP("FormationWords", "Ball area %1")).arg(area);
}

QString playerWords(int player, CellCode code)
{
    return translated(QT_TRANSLATE_NOOP("FormationWords", "Player %1: %2"))
        .arg(player)
        .arg(placeWords(code));
}

QString formationWords(int area, const std::array<CellCode, playerCount> &codes)
{
    return formationWords(areaWords(area), codes);
}

QString formationWords(const QString &heading, const std::array<CellCode, playerCount> &codes)
{
    QStringList players;
    // Players count from 1 while the array counts from 0, so player 1's code is codes.at(0) and
    // player playerCount's is the last element.
    for (int player = 1; player <= playerCount; ++player) {
        const CellCode code = codes.at(player - 1);
        players.append(
            placeOfCode(code)
                ? translated(QT_TRANSLATE_NOOP("FormationWords", "player %1 at %2"))
                      .arg(player)
                      .arg(placeWords(code))
                : translated(QT_TRANSLATE_NOOP("FormationWords", "player %1 without a place"))
                      .arg(player));
    }
    // Each player's place has commas of its own: the players are parted by semicolons.
    return translated(QT_TRANSLATE_NOOP("FormationWords", "%1: %2"))
        .arg(heading, players.join(translated(QT_TRANSLATE_NOOP("FormationWords", "; "))));
}
