/*
 * POSIX versions of the helpers for the tacdump tests. A failing system call returns the strerror
 * text of errno and success returns an empty string, while the fixed answers give /dev/null and no
 * difference in caption fonts.
 */
#include "tests/tacdump/testsystem.h"

#include <QFile>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString makeFifo(const QString &path)
{
    // Mode 0600 lets only the owner read and write the FIFO.
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return {};
}

QString otherCaptionFonts()
{
    return {};
}

// The name's bytes are ED A0 80, which name no file there.
QString loneSurrogateReason()
{
    return QStringLiteral("No such file or directory");
}

QString makeHardLink(const QString &target, const QString &link)
{
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return {};
}

QString nullDevice()
{
    return QStringLiteral("/dev/null");
}
