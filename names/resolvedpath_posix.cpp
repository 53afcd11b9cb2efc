/*
 * Gives the bytes realpath() resolves a path's argumentBytes to, or empty bytes when those bytes
 * are empty or realpath fails.
 */
#include "names/resolvedpath.h"

#include "names/filenames.h"

#include <cstdlib>

QByteArray resolvedPath(const QString &path)
{
    const QByteArray bytes = argumentBytes(path);
    if (bytes.isEmpty()) {
        return {};
    }
    char *resolved = ::realpath(bytes.constData(), nullptr);
    if (!resolved) {
        return {};
    }
    QByteArray result(resolved);
    // Given nullptr, realpath allocates the buffer itself, so it is freed once copied.
    std::free(resolved);
    return result;
}
