#include "dialogs/tacticsfilter.h"

QString tacticsFilterList()
{
    return QStringLiteral("ZUNK Tsctics Files(*.tac)") + QChar(0) + QStringLiteral("*.TAC");
}
