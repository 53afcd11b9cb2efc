#pragma once

#include "tactics/tactic.h"
#include "tactics/tacticedit.h"
#include "tactics/types.h"

#include <array>
#include <optional>
#include <vector>

namespace tactics {

/// The area in which each player's partner is found: the centre of the pitch.
inline constexpr AreaNumber partnerArea = centreArea;

/// The cell across the middle column from the one `code` names; a code that names no cell
/// stays as it is.
CellCode mirroredCode(CellCode code);

/// The area across the middle column; areas of the middle column are their own.
AreaNumber mirroredArea(AreaNumber area);

/// The two sides of the pitch as the screen shows them, left and right, the middle column on
/// neither; the halves of a team's own and the other goal are PitchHalf.
enum class Side { Left, Right };

/// Whether the area lies on that side.
bool onSide(AreaNumber area, Side side);

/// Each player's partner: the player whose place in the centre area mirrors his across the
/// middle column. A player on the middle column is his own partner. Where several players
/// could pair, they pair in ascending order; a player with no place there has no partner.
struct Partners
{
    /// Player p's partner at index p - 1.
    std::array<std::optional<PlayerNumber>, playerCount> of {};

    /// The players without a partner, in ascending order.
    std::vector<PlayerNumber> unpaired() const;
};

Partners findPartners(const Tactic &tactic);

/// The reflection of `area`'s formation: each player takes his partner's mirrored place.
/// The partners must be complete.
AreaCodes reflectedCodes(const Tactic &tactic, const Partners &partners, AreaNumber area);

/// Reflects the area's formation in place.
TacticEdit mirrorFormationEdit(const Tactic &tactic, const Partners &partners, AreaNumber area);

/// Writes the area's reflection into the area across the middle column.
TacticEdit mirrorToOppositeEdit(const Tactic &tactic, const Partners &partners, AreaNumber area);

/// Writes every area of the `kept` side onto the other side. In the middle column, each player
/// whose centre place lies on the kept side gives his partner the mirrored place.
TacticEdit makeSymmetricEdit(const Tactic &tactic, const Partners &partners, Side kept);

/// The same for `areas` only, each with its opposite: an area of the kept side is written onto
/// its opposite, one of the other side is written over from its opposite, one of the middle
/// column is made symmetric in itself.
TacticEdit makeSymmetricEdit(const Tactic &tactic, const Partners &partners, Side kept,
                             const std::vector<AreaNumber> &areas);

} // namespace tactics
