#include "names/systempathtext.h"

#include "names/filenames.h"
#include "tactics/systempath.h"

namespace {

bool resolve(const QString &path, QString &resolved)
{
    std::string bytes;
    if (tactics::systemPath(argumentBytes(path).toStdString(), bytes)) {
        return false;
    }
    resolved = argumentText(QByteArray::fromStdString(bytes));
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
