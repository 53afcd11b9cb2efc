#include "tacedit/keyareas.h"

#include "names/filenames.h"
#include "names/systempathtext.h"
#include "words/formationwords.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QSettings>

#include <algorithm>
#include <optional>

using namespace tactics;

QString keyedAreaWords(AreaNumber area, bool key)
{
    return key ? QCoreApplication::translate("KeyAreas", "%1 (key formation)").arg(areaWords(area))
               : areaWords(area);
}

namespace {

// keyMarks/<entry>/<area> = <hex of the area's ten codes>, .../path = the resolved path's
// bytes and .../used = the day the marks were last taken or changed. The entry is the hex of
// the path's SHA-256: the settings would take a slash in a key for a group and keep a name
// that is not UTF-8 as another name, and the registry takes no longer name for a key.
const QString marksGroup = QStringLiteral("keyMarks");
const QString pathKey = QStringLiteral("path");
const QString usedKey = QStringLiteral("used");
// An earlier form: keyFormations/<hex of the path> = "12 17 18", without the codes.
const QString formerGroup = QStringLiteral("keyFormations");
// The marks of a file that is gone are forgotten once unused for so long; until then a file
// moved there may still take them.
constexpr int goneDays = 90;

QString entryOf(const QByteArray &resolved)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(resolved, QCryptographicHash::Sha256).toHex());
}

/// Whether the file of `entry` in the marks group, which `settings` is in, is gone.
bool isGone(const QSettings &settings, const QString &entry)
{
    const QByteArray path = settings.value(entry + u'/' + pathKey).toByteArray();
    return path.isEmpty() || resolvedPath(argumentText(path)).isEmpty();
}

QString codesText(const AreaCodes &codes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(codes.data()), qsizetype(codes.size())).toHex());
}

std::optional<AreaNumber> areaOf(const QString &key)
{
    bool ok = false;
    const int area = key.toInt(&ok);
    if (ok && area >= 1 && area <= areaCount) {
        return static_cast<AreaNumber>(area);
    }
    return std::nullopt;
}

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

struct Marks
{
    /// The areas marked whose formation the tactic has.
    std::set<AreaNumber> fitting;
    /// Whether every mark there fits.
    bool allFit = true;
};

/// The marks kept in `entry` of the marks group, which `settings` is in, against `tactic`.
Marks marksIn(QSettings &settings, const QString &entry, const Tactic &tactic)
{
    Marks marks;
    settings.beginGroup(entry);
    for (const QString &key : settings.childKeys()) {
        if (const auto area = areaOf(key)) {
            if (settings.value(key).toString() == codesText(tactic.codes(*area))) {
                marks.fitting.insert(*area);
            } else {
                marks.allFit = false;
            }
        }
    }
    settings.endGroup();
    return marks;
}

/// Keeps the marks of `areas` as `tactic` has them in the entry of the file at `path`.
void writeMarks(QSettings &settings, const QByteArray &path, const std::set<AreaNumber> &areas,
                const Tactic &tactic)
{
    settings.beginGroup(entryOf(path));
    for (const AreaNumber area : areas) {
        settings.setValue(QString::number(area), codesText(tactic.codes(area)));
    }
    if (settings.value(pathKey).toByteArray() != path) {
        settings.setValue(pathKey, path);
    }
    if (settings.value(usedKey).toString() != today()) {
        settings.setValue(usedKey, today());
    }
    settings.endGroup();
}

/// Marks kept in the earlier form, without codes: taken as marks of the tactic as it is.
void takeFormer(QSettings &settings, const QByteArray &path, const Tactic &tactic)
{
    const QString key = formerGroup + u'/' + QString::fromLatin1(path.toHex());
    if (!settings.contains(key)) {
        return;
    }
    std::set<AreaNumber> areas;
    for (const QString &number : settings.value(key).toString().split(u' ')) {
        if (const auto area = areaOf(number)) {
            areas.insert(*area);
        }
    }
    settings.remove(key);
    if (areas.empty()) {
        return;
    }
    settings.beginGroup(marksGroup);
    writeMarks(settings, path, areas, tactic);
    settings.endGroup();
}

/// The marks of a file that is gone whose marked formations `tactic` has every one of: the
/// same tactic, renamed or moved. The most marks win. They move to the entry of `path`.
std::set<AreaNumber> takeMoved(QSettings &settings, const QByteArray &path, const Tactic &tactic)
{
    const QString entry = entryOf(path);
    QString found;
    std::set<AreaNumber> taken;
    for (const QString &other : settings.childGroups()) {
        if (other == entry) {
            continue;
        }
        Marks marks = marksIn(settings, other, tactic);
        // A file still there is a copy, whose marks stay its own.
        if (marks.allFit && marks.fitting.size() > taken.size() && isGone(settings, other)) {
            found = other;
            taken = std::move(marks.fitting);
        }
    }
    if (!found.isEmpty()) {
        writeMarks(settings, path, taken, tactic);
        settings.remove(found);
    }
    return taken;
}

/// Forgets the marks of files gone and unused for a while.
void forgetGone(QSettings &settings)
{
    const QDate since = QDate::currentDate().addDays(-goneDays);
    for (const QString &other : settings.childGroups()) {
        const QDate used
            = QDate::fromString(settings.value(other + u'/' + usedKey).toString(), Qt::ISODate);
        if ((!used.isValid() || used < since) && isGone(settings, other)) {
            settings.remove(other);
        }
    }
}

} // namespace

void KeyAreas::load(const QString &path, const Tactic &tactic)
{
    keys.clear();
    inFile = tactic;
    hasFile = !path.isEmpty();
    resolved = hasFile ? resolvedPath(path) : QByteArray();
    if (resolved.isEmpty()) {
        return;
    }
    QSettings settings;
    takeFormer(settings, resolved, inFile);
    settings.beginGroup(marksGroup);
    keys = marksIn(settings, entryOf(resolved), inFile).fitting;
    if (keys.empty()) {
        keys = takeMoved(settings, resolved, inFile);
    } else {
        writeMarks(settings, resolved, {}, inFile);
    }
    forgetGone(settings);
}

bool KeyAreas::keepSaved(const QString &path, const Tactic &tactic)
{
    if (!resolved.isEmpty()) {
        // What the settings hold now, another window's marks among them.
        QSettings settings;
        settings.beginGroup(marksGroup);
        if (settings.status() == QSettings::NoError) {
            keys = marksIn(settings, entryOf(resolved), inFile).fitting;
        }
    }
    inFile = tactic;
    hasFile = true;
    resolved = resolvedPath(path);
    if (keys.empty()) {
        return true;
    }
    if (resolved.isEmpty()) {
        return false;
    }
    QSettings settings;
    settings.beginGroup(marksGroup);
    writeMarks(settings, resolved, keys, inFile);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool KeyAreas::mark(const std::vector<AreaNumber> &areas, bool marked)
{
    for (const AreaNumber area : areas) {
        if (marked) {
            keys.insert(area);
        } else {
            keys.erase(area);
        }
    }
    if (!hasFile) {
        return true; // kept here until the tactic is saved
    }
    if (resolved.isEmpty()) {
        return false;
    }
    const QString entry = entryOf(resolved);
    QSettings settings;
    settings.beginGroup(marksGroup);
    if (marked) {
        writeMarks(settings, resolved, { areas.begin(), areas.end() }, inFile);
    } else {
        for (const AreaNumber area : areas) {
            settings.remove(entry + u'/' + QString::number(area));
        }
        settings.beginGroup(entry);
        const QStringList left = settings.childKeys();
        settings.endGroup();
        if (std::none_of(left.begin(), left.end(),
                         [](const QString &key) { return areaOf(key).has_value(); })) {
            settings.remove(entry); // no mark left: nothing of the file stays
        } else {
            writeMarks(settings, resolved, {}, inFile);
        }
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        return false;
    }
    keys = marksIn(settings, entry, inFile).fitting;
    return true;
}

QString KeyAreas::settingsName()
{
    return QSettings().fileName();
}
