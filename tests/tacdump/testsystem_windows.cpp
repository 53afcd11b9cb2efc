#include "tests/tacdump/testsystem.h"

QString makeFifo(const QString &)
{
    return QStringLiteral("Windows has no FIFOs in its file system");
}

QString otherCaptionFonts()
{
    return QStringLiteral("The README's captions are drawn in Linux's fonts, Windows draws its "
                          "own; the pitches are compared");
}
