/*
 * Builds the filterList texts that the prompts take: translated descriptions and patterns joined
 * by single NULs.
 */
#include "dialogs/tacticsfilter.h"

#include <QCoreApplication>

QString tacticsFilterList()
{
    // Only the description is translated; the pattern stays as written.
    return QCoreApplication::translate("TacticsFilter", "ZUNK Tsctics Files(*.tac)") + QChar(0)
        + QStringLiteral("*.TAC");
}

QString editorFilterList()
{
    const QChar separator(0);
    return QCoreApplication::translate("TacticsFilter", "Tactics files") + separator
        + QStringLiteral("*.tac") + separator
        + QCoreApplication::translate("TacticsFilter", "All files") + separator + u'*';
}
