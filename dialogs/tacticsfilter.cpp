#include "dialogs/tacticsfilter.h"

#include <QCoreApplication>

QString tacticsFilterList()
{
    return QCoreApplication::translate("TacticsFilter", "ZUNK Tsctics Files(*.tac)") + QChar(0)
        + QStringLiteral("*.TAC");
}
