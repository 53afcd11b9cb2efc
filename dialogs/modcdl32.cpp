/*
 * Open and save prompts both hand their arguments unchanged to promptLimitedPath and differ only
 * in the accept mode, so each system's path limit and focus return apply alike to both.
 */
#include "dialogs/modcdl32.h"

#include "dialogs/systemdialog.h"

namespace Modcdl32 {

QString PromptOpenFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle,
                       const std::optional<QString> &defaultExt)
{
    // A cancel comes back as an empty QString.
    return promptLimitedPath(ownerWindow, QFileDialog::AcceptOpen, filterList, dialogTitle,
                             defaultExt);
}

QString PromptSaveFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle,
                       const std::optional<QString> &defaultExt)
{
    return promptLimitedPath(ownerWindow, QFileDialog::AcceptSave, filterList, dialogTitle,
                             defaultExt);
}

} // namespace Modcdl32
