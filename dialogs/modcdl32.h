#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace Modcdl32 {

// filterList: description/pattern pairs joined by single NULs (QChar(0)); the last pattern needs
// no NUL after it.
// dialogTitle / defaultExt: std::nullopt means absent (distinct from an empty text).
// Returns the full path of the chosen file, or an empty QString when nothing was chosen.
QString PromptOpenFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle,
                       const std::optional<QString> &defaultExt);
QString PromptSaveFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle,
                       const std::optional<QString> &defaultExt);

} // namespace Modcdl32
