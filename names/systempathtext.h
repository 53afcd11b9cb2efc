#pragma once

#include <QByteArray>
#include <QString>

/// The path by which the system knows what `path` leads to (tactics::systemPath: links followed
/// and ".." taken where the system walks, never by the letters), as text that argumentBytes
/// gives back as the system's bytes, with '/' between folders on every system. `path` itself, unchanged, when the system finds neither
/// it nor its folder: what goes wrong with it is then told where it is used.
QString systemPathOf(const QString &path);

/// Whether the two paths lead to one file as the system knows files by their paths; false when
/// either leads nowhere.
bool samePath(const QString &a, const QString &b);

/// The bytes of the path by which the system knows the file `path` leads to (on Windows, the
/// UTF-8 of its final name); empty when it leads to nothing (no such file, a link that leads
/// nowhere).
QByteArray resolvedPath(const QString &path);
