#include "tacedit/keyareas.h"

#include "names/filenames.h"
#include "names/resolvedpath.h"
#include "words/formationwords.h"

#include <QCoreApplication>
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

// keyMarks/<hex of the resolved path's bytes>/<area> = <hex of the area's ten codes>, and
// .../used = the day the marks were last taken or changed. Hex, as the settings would take a
// slash in a key for a group and keep a name that is not UTF-8 as another name.
const QString marksGroup = QStringLiteral("keyMarks");
const QString usedKey = QStringLiteral("used");
// An earlier form: keyFormations/<hex of the path> = "12 17 18", without the codes.
const QString formerGroup = QStringLiteral("keyFormations");
// The marks of a file that is gone are forgotten once unused for so long; until then a file
// moved there may still take them.
constexpr int goneDays = 90;

QString entryOf(const QByteArray &resolved)
{
    return QString::fromLatin1(resolved.toHex());
}

/// The path an entry was made from, to ask the system about.
QString pathOf(const QString &entry)
{
    return argumentText(QByteArray::fromHex(entry.toLatin1()));
}

bool isGone(const QString &entry)
{
    return resolvedPath(pathOf(entry)).isEmpty();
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

void writeMarks(QSettings &settings, const QString &entry, const std::set<AreaNumber> &areas,
                const Tactic &tactic)
{
    settings.beginGroup(entry);
    for (const AreaNumber area : areas) {
        settings.setValue(QString::number(area), codesText(tactic.codes(area)));
    }
    if (settings.value(usedKey).toString() != today()) {
        settings.setValue(usedKey, today());
    }
    settings.endGroup();
}

/// Marks kept in the earlier form, without codes: taken as marks of the tactic as it is.
void takeFormer(QSettings &settings, const QString &entry, const Tactic &tactic)
{
    const QString key = formerGroup + u'/' + entry;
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
    settings.beginGroup(marksGroup);
    writeMarks(settings, entry, areas, tactic);
    settings.endGroup();
}

/// The marks of a file that is gone whose marked formations `tactic` has every one of: the
/// same tactic, renamed or moved. The most marks win. They move to `entry`.
std::set<AreaNumber> takeMoved(QSettings &settings, const QString &entry, const Tactic &tactic)
{
    QString found;
    std::set<AreaNumber> taken;
    for (const QString &other : settings.childGroups()) {
        if (other == entry) {
            continue;
        }
        Marks marks = marksIn(settings, other, tactic);
        // A file still there is a copy, whose marks stay its own.
        if (marks.allFit && marks.fitting.size() > taken.size() && isGone(other)) {
            found = other;
            taken = std::move(marks.fitting);
        }
    }
    if (!found.isEmpty()) {
        writeMarks(settings, entry, taken, tactic);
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
        if ((!used.isValid() || used < since) && isGone(other)) {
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
    const QByteArray resolved = hasFile ? resolvedPath(path) : QByteArray();
    entry = resolved.isEmpty() ? QString() : entryOf(resolved);
    if (entry.isEmpty()) {
        return;
    }
    QSettings settings;
    takeFormer(settings, entry, inFile);
    settings.beginGroup(marksGroup);
    keys = marksIn(settings, entry, inFile).fitting;
    if (keys.empty()) {
        keys = takeMoved(settings, entry, inFile);
    } else {
        writeMarks(settings, entry, {}, inFile);
    }
    forgetGone(settings);
}

bool KeyAreas::keepSaved(const QString &path, const Tactic &tactic)
{
    if (!entry.isEmpty()) {
        // What the settings hold now, another window's marks among them.
        QSettings settings;
        settings.beginGroup(marksGroup);
        if (settings.status() == QSettings::NoError) {
            keys = marksIn(settings, entry, inFile).fitting;
        }
    }
    inFile = tactic;
    hasFile = true;
    const QByteArray resolved = resolvedPath(path);
    entry = resolved.isEmpty() ? QString() : entryOf(resolved);
    if (keys.empty()) {
        return true;
    }
    if (entry.isEmpty()) {
        return false;
    }
    QSettings settings;
    settings.beginGroup(marksGroup);
    writeMarks(settings, entry, keys, inFile);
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
    if (entry.isEmpty()) {
        return false;
    }
    QSettings settings;
    settings.beginGroup(marksGroup);
    if (marked) {
        writeMarks(settings, entry, { areas.begin(), areas.end() }, inFile);
    } else {
        for (const AreaNumber area : areas) {
            settings.remove(entry + u'/' + QString::number(area));
        }
        settings.beginGroup(entry);
        const QStringList left = settings.childKeys();
        settings.endGroup();
        if (std::none_of(left.begin(), left.end(), [](const QString &key) { return areaOf(key).has_value(); })) {
            settings.remove(entry); // no mark left: nothing of the file stays
        } else {
            writeMarks(settings, entry, {}, inFile);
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
