#include "tests/dialogs/pathlimit.h"

#include <QDir>

namespace {

// A path of exactly `characters` UTF-16 units under `base`, made of `letter`: folders with
// 100-character names, created, then a file name, not created, for the rest.
QString pathOfCharacters(const QString &base, qsizetype characters, QChar letter)
{
    QString path = base;
    while (characters - path.size() - 1 > 120) {
        path += u'/' + QString(100, letter);
        QDir().mkpath(path);
    }
    return path + u'/' + QString(characters - path.size() - 1, letter);
}

} // namespace

// Characters of the path, whatever their bytes in any encoding: letters outside the system's
// 8-bit code page count one each too.
QList<PathLimitCase> pathLimitCases(const QString &base)
{
    return {
        { "254 characters", pathOfCharacters(base, 254, u'l'), false },
        { "255 characters", pathOfCharacters(base, 255, u'l'), true },
        { "254 characters, not ASCII", pathOfCharacters(base, 254, u'ж'), false },
        { "255 characters, not ASCII", pathOfCharacters(base, 255, u'é'), true },
    };
}

QString refusalText()
{
    return QStringLiteral("The path is too long: at most 254 characters.");
}

QStringList limitDocuments()
{
    return { QStringLiteral("README.md") };
}

bool systemDialogExpected()
{
    return true;
}
