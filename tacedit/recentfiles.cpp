#include "tacedit/recentfiles.h"

#include "names/filenames.h"
#include "names/systempathtext.h"

#include <QSettings>

namespace {
const QString key = QStringLiteral("recentFiles");
} // namespace

QStringList RecentFiles::paths() const
{
    const QVariant value = QSettings().value(key);
    // A settings file keeps a list of one as that one value, which is no list to take apart.
    const bool single
        = value.typeId() == QMetaType::QByteArray || value.typeId() == QMetaType::QString;
    QStringList list;
    for (const QVariant &path : single ? QVariantList { value } : value.toList().mid(0, most)) {
        const QString text = path.typeId() == QMetaType::QByteArray
            ? argumentText(path.toByteArray())
            : path.toString();
        if (!text.isEmpty()) {
            list.append(text);
        }
    }
    return list;
}

void RecentFiles::add(const QString &path)
{
    // One entry a file, under the name the system knows it by, whatever spelling led there.
    const QString known = systemPathOf(path);
    QStringList list = paths();
    list.removeIf(
        [&known](const QString &entry) { return entry == known || systemPathOf(entry) == known; });
    list.prepend(known);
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
