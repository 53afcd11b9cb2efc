#pragma once

#include "tactics/tactic.h"
#include "tactics/types.h"

#include <vector>

namespace tactics {

/// One player byte changed, with what it held before, so that it can be put back exactly.
struct CodeChange
{
    PlayerNumber player = 0;
    AreaNumber area = 0;
    CellCode before = 0;
    CellCode after = 0;

    friend bool operator==(const CodeChange &, const CodeChange &) = default;
};

/// A change to a tactic: the bytes it changes, each once. Applying it and then reverting it
/// gives back the tactic exactly.
struct TacticEdit
{
    std::vector<CodeChange> changes;

    bool empty() const { return changes.empty(); }
    void apply(Tactic &tactic) const;
    void revert(Tactic &tactic) const;
    /// Joins `later`, made after this edit, into one: a byte both change keeps its first
    /// `before` and its last `after`, and drops out when that puts it back as it was.
    void append(const TacticEdit &later);

    friend bool operator==(const TacticEdit &, const TacticEdit &) = default;
};

/// The edit that turns `from` into `to`: each player byte that differs, area by area and
/// player by player.
TacticEdit differenceEdit(const Tactic &from, const Tactic &to);

/// Sets the given codes of `area`, one per player; codes that already hold are left out.
TacticEdit setCodesEdit(const Tactic &tactic, AreaNumber area, const AreaCodes &codes);

/// Moves `player` to the cell `code` names, in `area`. A teammate standing there takes the
/// mover's old place, unless the mover had none: then nobody is put off the pitch and the
/// two share the cell.
TacticEdit moveEdit(const Tactic &tactic, PlayerNumber player, AreaNumber area, CellCode code);

} // namespace tactics
