/*
 * Resolves a path through tactics::systemPath on its argumentBytes and hands it back as text with
 * Qt separators; samePath compares two paths in that form. resolvedPath gives the raw bytes of
 * tactics::existingSystemPath instead.
 */
#include "names/systempathtext.h"

#include "names/filenames.h"
#include "tactics/systempath.h"

#include <QDir>

namespace {

bool resolve(const QString &path, QString &resolved)
{
    std::string bytes;
    // A true result from tactics::systemPath counts as failure here, so systemPathOf gives the
    // path back unchanged and samePath gives false.
    if (tactics::systemPath(argumentBytes(path).toStdString(), bytes)) {
        return false;
    }
    // Qt's own separators, as every other path the programs hold has them on Windows.
    resolved = QDir::fromNativeSeparators(argumentText(QByteArray::fromStdString(bytes)));
    return true;
}

} // namespace

QString systemPathOf(const QString &path)
{
    QString resolved;
    return resolve(path, resolved) ? resolved : path;
}

bool samePath(const QString &a, const QString &b)
{
    QString first;
    QString second;
    return resolve(a, first) && resolve(b, second) && first == second;
}

QByteArray resolvedPath(const QString &path)
{
    std::string resolved;
    if (tactics::existingSystemPath(argumentBytes(path).toStdString(), resolved)) {
        return {};
    }
    return QByteArray::fromStdString(resolved);
}
