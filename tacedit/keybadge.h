#pragma once

#include "tactics/types.h"

#include <QRect>

class QPainter;

/// Where the key badge of a key formation's ball area is drawn: near the zone's left edge, in
/// the first gap between two rows of markers inside it, so that it never covers a player.
QRect keyBadgeRect(tactics::AreaNumber area);

/// A small key, gold with a dark edge, filling `rect`.
void paintKeyBadge(QPainter &painter, const QRect &rect);
