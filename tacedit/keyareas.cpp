#include "tacedit/keyareas.h"

#include "names/filenames.h"
#include "words/formationwords.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

using namespace tactics;

QString keyedAreaWords(AreaNumber area, bool key)
{
    return key ? QCoreApplication::translate("KeyAreas", "%1 (key formation)").arg(areaWords(area))
               : areaWords(area);
}

namespace {

const QString group = QStringLiteral("keyFormations");

/// The file's canonical path as a settings key. As the hex of its bytes: the settings would
/// take a slash in a key for a group and keep a name that is not UTF-8 as another name.
QString keyFor(const QString &path)
{
    if (path.isEmpty()) {
        return {};
    }
    // Links and ".." lead to one entry per file; a name Qt cannot pass on keeps its bytes.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString name = canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
    return group + u'/' + QString::fromLatin1(argumentBytes(name).toHex());
}

} // namespace

void KeyAreas::load(const QString &path)
{
    keys.clear();
    settingsKey = keyFor(path);
    if (settingsKey.isEmpty()) {
        return;
    }
    const QStringList numbers = QSettings().value(settingsKey).toString().split(u' ');
    for (const QString &number : numbers) {
        bool ok = false;
        const int area = number.toInt(&ok);
        if (ok && area >= 1 && area <= areaCount) {
            keys.insert(static_cast<AreaNumber>(area));
        }
    }
}

void KeyAreas::keepUnder(const QString &path)
{
    settingsKey = keyFor(path);
    store();
}

void KeyAreas::toggle(AreaNumber area)
{
    if (!keys.erase(area)) {
        keys.insert(area);
    }
    store();
}

void KeyAreas::store() const
{
    if (settingsKey.isEmpty()) {
        return;
    }
    QSettings settings;
    if (keys.empty()) {
        settings.remove(settingsKey);
        return;
    }
    QStringList numbers;
    for (const AreaNumber area : keys) {
        numbers.append(QString::number(area));
    }
    settings.setValue(settingsKey, numbers.join(u' '));
}
