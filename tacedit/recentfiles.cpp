#include "tacedit/recentfiles.h"

#include <QSettings>

namespace {
const QString key = QStringLiteral("recentFiles");
} // namespace

QStringList RecentFiles::paths() const
{
    return QSettings().value(key).toStringList().mid(0, most);
}

void RecentFiles::add(const QString &path)
{
    QStringList list = paths();
    list.removeAll(path);
    list.prepend(path);
    store(list.mid(0, most));
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = paths();
    list.removeAll(path);
    store(list);
}

void RecentFiles::store(const QStringList &paths)
{
    QSettings settings;
    settings.setValue(key, paths);
}
