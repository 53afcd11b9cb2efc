#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

class QTemporaryDir;

/// Player p stands in column p - 1 from the right, on a row that depends on the area, so
/// every player and every area lands somewhere distinct.
std::uint8_t fixtureCode(int player, int area);

/// The 1-based position of player `player`'s byte for area `area` in a tactics file.
int fixturePosition(int player, int area);

/// The top-left corner of the marker for a code that names a cell (below 0xF0).
QPoint markerOrigin(std::uint8_t code);

/// A tactics file of `size` bytes holding `code(player, area)` for every byte it reaches.
QByteArray tacticsBytes(int size, const std::function<int(int, int)> &code = fixtureCode);

/// Writes a fixture into `dir` and gives its path.
QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
