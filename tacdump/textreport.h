#pragma once

#include <QString>

struct TacticsDump;

/// The codes of a dump of all areas in their order, laid out as the areas lie on the pitch, and the
/// summary.
QString textTable(const QString &fileName, const TacticsDump &dump);

/// One player a line for each area of the dump: position, code, cell and marker; and the summary.
QString textAreas(const QString &fileName, const TacticsDump &dump);
