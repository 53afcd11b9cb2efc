#pragma once
#include <QString>
#include <optional>
class QWidget;
namespace Modcdl32 {
QString PromptOpenFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle, const std::optional<QString> &defaultExt);
QString PromptSaveFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle, const std::optional<QString> &defaultExt);
}
