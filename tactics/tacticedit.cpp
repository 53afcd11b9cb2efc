/*
 * Builds, applies, undoes and merges edits as lists of per-byte changes to a Tactic. setCodesEdit
 * compares an area's wanted codes with the tactic's and records only the bytes that differ, with
 * both values; moveEdit and differenceEdit build their edits through it. apply writes each `after`
 * in order, and revert writes each `before` in reverse.
 */
#include "tactics/tacticedit.h"

#include "tactics/pitchgeometry.h"

#include <algorithm>

namespace tactics {

void TacticEdit::apply(Tactic &tactic) const
{
    for (const CodeChange &change : changes) {
        tactic.setCode(change.player, change.area, change.after);
    }
}

void TacticEdit::revert(Tactic &tactic) const
{
    // Reverse order, so that if a byte were listed twice, its earliest `before` is the one left in
    // place.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        tactic.setCode(change->player, change->area, change->before);
    }
}

void TacticEdit::append(const TacticEdit &later)
{
    for (const CodeChange &change : later.changes) {
        // A linear search per change, which keeps each byte listed once.
        const auto same = std::find_if(changes.begin(), changes.end(), [&](const CodeChange &c) {
            return c.player == change.player && c.area == change.area;
        });
        if (same == changes.end()) {
            changes.push_back(change);
        } else if (same->before == change.after) {
            changes.erase(same);
        } else {
            same->after = change.after;
        }
    }
}

TacticEdit differenceEdit(const Tactic &from, const Tactic &to)
{
    TacticEdit edit;
    for (AreaNumber area = 1; area <= areaCount; ++area) {
        const TacticEdit inArea = setCodesEdit(from, area, to.codes(area));
        edit.changes.insert(edit.changes.end(), inArea.changes.begin(), inArea.changes.end());
    }
    return edit;
}

TacticEdit setCodesEdit(const Tactic &tactic, AreaNumber area, const AreaCodes &codes)
{
    TacticEdit edit;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        const CellCode before = tactic.code(player, area);
        const CellCode after = codes[player - 1];
        if (before != after) {
            edit.changes.push_back({ player, area, before, after });
        }
    }
    return edit;
}

TacticEdit moveEdit(const Tactic &tactic, PlayerNumber player, AreaNumber area, CellCode code)
{
    AreaCodes codes = tactic.codes(area);
    const CellCode from = codes[player - 1];
    // The swap happens only when CellOfCode gives a true result for both the old and the new code;
    // otherwise teammates keep their codes.
    if (CellOfCode(from) && CellOfCode(code)) {
        for (CellCode &teammate : codes) {
            if (teammate == code) {
                teammate = from;
            }
        }
    }
    codes[player - 1] = code;
    return setCodesEdit(tactic, area, codes);
}

} // namespace tactics
