/*
 * Windows versions of the helpers for the tacdump tests. With no FIFOs and other caption fonts,
 * those helpers return the reason as text; hard links come from CreateHardLinkW, and the null
 * device is NUL.
 */
#include "tests/tacdump/testsystem.h"

#include <QDir>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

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

QString makeHardLink(const QString &target, const QString &link)
{
    const QString from = QDir::toNativeSeparators(link);
    const QString to = QDir::toNativeSeparators(target);
    // CreateHardLinkW takes the new name first and the existing file second, both written with
    // native separators.
    if (!::CreateHardLinkW(reinterpret_cast<const wchar_t *>(from.utf16()),
                           reinterpret_cast<const wchar_t *>(to.utf16()), nullptr)) {
        return QStringLiteral("CreateHardLinkW failed with error %1").arg(::GetLastError());
    }
    return {};
}

QString nullDevice()
{
    return QStringLiteral("NUL");
}
