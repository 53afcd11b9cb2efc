/*
 * Puts a cell code into words. columnAndRow gives the column and row, and placeWords follows them
 * with the flank and the half. Both fall back to "no place" when placeOfCode finds no place for
 * the code.
 */
#include "words/placewords.h"

#include "tactics/cellplace.h"

#include <QCoreApplication>

using namespace tactics;

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("PlaceWords", text);
}

QString flankWords(Flank flank)
{
    switch (flank) {
    case Flank::Left:
        return translated(QT_TRANSLATE_NOOP("PlaceWords", "left"));
    case Flank::Centre:
        return translated(QT_TRANSLATE_NOOP("PlaceWords", "centre"));
    case Flank::Right:
        // Right breaks out to the return below, so a flank value outside the three enumerators
        // also reads as right and the function always returns words.
        break;
    }
    return translated(QT_TRANSLATE_NOOP("PlaceWords", "right"));
}

} // namespace

QString columnAndRow(CellCode code)
{
    const auto place = placeOfCode(code);
    if (!place) {
        return translated(QT_TRANSLATE_NOOP("PlaceWords", "no place"));
    }
    return translated(QT_TRANSLATE_NOOP("PlaceWords", "column %1, row %2"))
        .arg(place->column)
        .arg(place->row);
}

QString placeWords(CellCode code)
{
    const auto place = placeOfCode(code);
    if (!place) {
        // Delegating gives the same "no place" words as columnAndRow, with no flank or half added.
        return columnAndRow(code);
    }
    return (place->half == PitchHalf::Own
                ? translated(QT_TRANSLATE_NOOP("PlaceWords", "%1, %2, own half"))
                : translated(QT_TRANSLATE_NOOP("PlaceWords", "%1, %2, other half")))
        .arg(columnAndRow(code), flankWords(place->flank));
}
