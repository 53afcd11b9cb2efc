#pragma once

#include <QByteArray>
#include <QString>

struct TacticsDump;

/// The dump for scripts: every player's position, code, cell and marker, and the summary.
/// What the file lacks or names no cell is null.
QByteArray jsonReport(const QString &fileName, const TacticsDump &dump);
