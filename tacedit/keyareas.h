#pragma once

#include "tactics/types.h"

#include <QString>

#include <set>
#include <vector>

/// An area's name, and that it is a key formation when it is one: "Ball area 12 (key
/// formation)", as the panel heads it and a screen reader is told.
QString keyedAreaWords(tactics::AreaNumber area, bool key);

/// The ball areas the user has marked as key formations in one tactic. They are the user's
/// setting, not the tactic's: kept in the editor's settings under the file's canonical
/// path, never in the file, whose format has no room for them.
class KeyAreas
{
public:
    /// Takes the key areas kept for `path`; none for an empty path, a tactic never saved.
    void load(const QString &path);
    /// Keeps the key areas under `path` from now on, as after Save As; the file saved before
    /// keeps its own.
    void keepUnder(const QString &path);
    /// Marks `area` as a key formation, or unmarks it; kept at once.
    void toggle(tactics::AreaNumber area);

    bool contains(tactics::AreaNumber area) const { return keys.count(area) > 0; }
    /// In ascending order.
    std::vector<tactics::AreaNumber> areas() const { return { keys.begin(), keys.end() }; }
    int count() const { return static_cast<int>(keys.size()); }

private:
    void store() const;

    QString settingsKey;
    std::set<tactics::AreaNumber> keys;
};
