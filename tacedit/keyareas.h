#pragma once

#include "tactics/tactic.h"
#include "tactics/types.h"

#include <QByteArray>
#include <QString>

#include <set>
#include <vector>

/// An area's name, and that it is a key formation when it is one: "Ball area 12 (key
/// formation)", as the panel heads it and a screen reader is told.
QString keyedAreaWords(tactics::AreaNumber area, bool key);

/// The ball areas the user has marked as key formations in one tactic. They are the user's
/// setting, not the tactic's: kept in the editor's settings, never in the file, whose format
/// has no room for them. Each mark is kept on its own, added or removed alone, so that two
/// windows on one file keep each other's; under the path the system resolves the file to, as
/// bytes; and with the ten codes its area has in the file, so that another tactic saved at
/// that path does not take marks whose formations it does not have. A file whose path holds
/// no mark that fits takes the marks of a file that is gone whose marked formations it has
/// all of, as after a rename or a move.
class KeyAreas
{
public:
    /// Takes the marks kept for the file at `path`, read as `tactic`; none for an empty path,
    /// a tactic never saved.
    void load(const QString &path, const tactics::Tactic &tactic);
    /// The tactic was saved to `path` as `tactic`: its marks are kept there from now on, with
    /// its formations; a file saved before under another path keeps its own. False when they
    /// could not be kept.
    bool keepSaved(const QString &path, const tactics::Tactic &tactic);
    /// Marks `areas` as key formations, or unmarks them, and takes the marks another window
    /// made on the file since. False when the change could not be kept in the settings: it
    /// holds in this window only.
    bool mark(const std::vector<tactics::AreaNumber> &areas, bool marked);

    bool contains(tactics::AreaNumber area) const { return keys.count(area) > 0; }
    /// In ascending order.
    std::vector<tactics::AreaNumber> areas() const { return { keys.begin(), keys.end() }; }
    int count() const { return static_cast<int>(keys.size()); }

    /// The settings' file, or place, to name when they cannot be written.
    static QString settingsName();

private:
    /// Whether the tactic has a file, whose path may still fail to resolve.
    bool hasFile = false;
    /// The path the system resolves the file to, which names its entry in the settings; empty
    /// for none.
    QByteArray resolved;
    /// The tactic as its file holds it, read or last saved.
    tactics::Tactic inFile;
    std::set<tactics::AreaNumber> keys;
};
