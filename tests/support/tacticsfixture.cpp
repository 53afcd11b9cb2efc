#include "tests/support/tacticsfixture.h"

#include <QFile>
#include <QTemporaryDir>

// Worked out here from the file's layout and the pitch's measures, not with the library's
// functions, so that the tests hold those functions against something of their own.

std::uint8_t fixtureCode(int player, int area)
{
    return static_cast<std::uint8_t>(((player - 1) << 4) | (area % 16));
}

int fixturePosition(int player, int area)
{
    // Nine leading bytes, then a block of 35 bytes for each player.
    return 9 + 35 * (player - 1) + area;
}

QPoint markerOrigin(std::uint8_t code)
{
    return { 476 - 32 * (code >> 4), 624 - 40 * (code & 0x0F) };
}

QByteArray tacticsBytes(int size, const std::function<int(int, int)> &code)
{
    QByteArray bytes(size, '\0');
    for (int player = 1; player <= 10; ++player) {
        for (int area = 1; area <= 35; ++area) {
            const int offset = fixturePosition(player, area) - 1;
            if (offset < size) {
                bytes[offset] = static_cast<char>(code(player, area));
            }
        }
    }
    return bytes;
}

QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(file.fileName()));
    }
    return file.fileName();
}
