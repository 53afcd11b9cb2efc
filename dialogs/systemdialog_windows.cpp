#include "dialogs/systemdialog.h"

#include "dialogs/filedialog.h"
#include "dialogs/focusreturn.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Callers keep paths in buffers of 254 characters plus the ending NUL; Windows counts a
// path's length in UTF-16 units, as QString does.
constexpr qsizetype maxPathCharacters = 254;

} // namespace

QFileDialog::Options dialogChoice()
{
    return {};
}

// Qt shows the system's own dialog only for a QFileDialog itself, not for a class derived from
// it, and that dialog is closed once it answers: a path too long is refused after it closes,
// and the dialog is shown again where the user was.
QString promptLimitedPath(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode,
                          const QString &filterList, const std::optional<QString> &dialogTitle,
                          const std::optional<QString> &defaultExt)
{
    const FocusReturn focusReturn(ownerWindow);
    QString folder;
    for (;;) {
        QFileDialog dialog(ownerWindow);
        setUpFileDialog(dialog, acceptMode, filterList, dialogTitle, defaultExt);
        if (!folder.isEmpty()) {
            dialog.setDirectory(folder);
        }
        if (dialog.exec() != QDialog::Accepted) {
            return {};
        }
        const QString path = dialog.selectedFiles().value(0);
        if (path.size() <= maxPathCharacters) {
            return path;
        }
        QMessageBox::warning(ownerWindow, dialog.windowTitle(),
                             QCoreApplication::translate("Modcdl32",
                                                         "The path is too long: at most %1 "
                                                         "characters.")
                                 .arg(maxPathCharacters));
        folder = QFileInfo(path).absolutePath();
    }
}
