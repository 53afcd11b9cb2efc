#pragma once

#include <QByteArray>
#include <QString>

struct TacticsDump;

/// The version of the JSON's fields, raised whenever a field changes its meaning or goes. 2:
/// "column" and "row" (from the left and the top) gave way to "columnFromRight" and
/// "rowFromBottom".
inline constexpr int jsonFormat = 2;

enum class JsonLayout {
    /// Indented over many lines, for one file.
    indented,
    /// One line, ending with a newline: one file's line of JSON Lines.
    oneLine,
};

/// The dump for scripts: every player's position, code, cell and marker, and the summary.
/// What the file lacks or names no cell is null.
QByteArray jsonReport(const QString &fileName, const TacticsDump &dump, JsonLayout layout);
