#include "dialogs/modcdl32.h"

#include "dialogs/filedialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace Modcdl32 {

namespace {

// Callers keep paths in buffers of 254 bytes of the local 8-bit encoding plus the ending NUL.
constexpr qsizetype maxPathBytes = 254;

bool tooLong(const QString &path)
{
    return QFile::encodeName(path).size() > maxPathBytes;
}

// A path the caller cannot hold is refused where the user chose it: the dialog says why and
// stays open, so that only a cancel comes back without a path.
class PathDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

protected:
    void done(int result) override
    {
        if (result == QDialog::Accepted && tooLong(selectedFiles().value(0))) {
            QMessageBox::warning(this, windowTitle(),
                                 QCoreApplication::translate("Modcdl32",
                                                             "The path is too long: at most %1 "
                                                             "bytes.")
                                     .arg(maxPathBytes));
            return;
        }
        QFileDialog::done(result);
    }
};

QString prompt(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode, const QString &filterList,
               const std::optional<QString> &dialogTitle, const std::optional<QString> &defaultExt)
{
    PathDialog dialog(ownerWindow);
    setUpFileDialog(dialog, acceptMode, filterList, dialogTitle, defaultExt);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QString path = dialog.selectedFiles().value(0);
    return tooLong(path) ? QString() : path;
}

} // namespace

QString PromptOpenFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle,
                       const std::optional<QString> &defaultExt)
{
    return prompt(ownerWindow, QFileDialog::AcceptOpen, filterList, dialogTitle, defaultExt);
}

QString PromptSaveFile(QWidget *ownerWindow, const QString &filterList,
                       const std::optional<QString> &dialogTitle,
                       const std::optional<QString> &defaultExt)
{
    return prompt(ownerWindow, QFileDialog::AcceptSave, filterList, dialogTitle, defaultExt);
}

} // namespace Modcdl32
