#include "tacedit/recentfiles.h"

#include "names/filenames.h"

#include <QSettings>

namespace {
const QString key = QStringLiteral("recentFiles");
} // namespace

QStringList RecentFiles::paths() const
{
    QStringList list;
    for (const QVariant &path : QSettings().value(key).toList().mid(0, most)) {
        list.append(path.typeId() == QMetaType::QByteArray ? argumentText(path.toByteArray())
                                                           : path.toString());
    }
    return list;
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
    // As bytes: the settings would keep a name that is not UTF-8 as another name.
    QVariantList list;
    for (const QString &path : paths) {
        list.append(argumentBytes(path));
    }
    QSettings settings;
    settings.setValue(key, list);
}
