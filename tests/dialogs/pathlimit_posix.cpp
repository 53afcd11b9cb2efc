#include "tests/dialogs/pathlimit.h"

#include <QDir>
#include <QFile>

namespace {

// A path of exactly `bytes` bytes in the local 8-bit encoding under `base`, made of `letter`:
// folders with 100-byte names, created, then a file name, not created, for the rest.
QString pathOfBytes(const QString &base, qsizetype bytes, QChar letter)
{
    const qsizetype letterBytes = QFile::encodeName(QString(letter)).size();
    QString path = base;
    const auto left = [&] { return bytes - QFile::encodeName(path).size() - 1; };
    while (left() > 120) {
        path += u'/' + QString(100 / letterBytes, letter);
        QDir().mkpath(path);
    }
    const qsizetype rest = left();
    return path + u'/' + QString(rest / letterBytes, letter) + QString(rest % letterBytes, u'x');
}

} // namespace

// Bytes of the name, as the system takes it.
QList<PathLimitCase> pathLimitCases(const QString &base)
{
    const QString tooLongWide = pathOfBytes(base, 255, u'é');
    Q_ASSERT(tooLongWide.size() < 254);
    return {
        { "254 bytes", pathOfBytes(base, 254, u'l'), false },
        { "255 bytes", pathOfBytes(base, 255, u'l'), true },
        { "255 bytes in fewer characters", tooLongWide, true },
    };
}

QString refusalText()
{
    return QStringLiteral("The path is too long: at most 254 bytes.");
}

QStringList limitDocuments()
{
    return { QStringLiteral("README.md"), QStringLiteral("packaging/tacview.1.in") };
}

bool systemDialogExpected()
{
    return false;
}
