#pragma once

#include <QByteArray>
#include <QString>

// A file as the system knows it. Each system's way lives in its own source file.

/// The path the system resolves `path` to, every link, "." and ".." followed by the system
/// itself, never by the letters of the path: on POSIX realpath() of argumentBytes(path), as
/// bytes; on Windows the final path of a handle to the file, as argumentBytes of its UTF-16.
/// Empty when the system cannot resolve it (no such file, a link that leads nowhere).
QByteArray resolvedPath(const QString &path);
