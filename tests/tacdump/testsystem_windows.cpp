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

// A name is UTF-16 there and goes to the system as UTF-8, which cannot hold it.
QString loneSurrogateReason()
{
    return QStringLiteral("The name holds a lone UTF-16 surrogate; no file can be opened or "
                          "written by it.");
}
