#include "dialogs/systemdialog.h"

#include "dialogs/filedialog.h"
#include "dialogs/focusreturn.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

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

} // namespace

// The desktops' own dialogs differ in what they let a program ask for; Qt's is the same on
// each.
QFileDialog::Options dialogChoice()
{
    return QFileDialog::DontUseNativeDialog;
}

QString promptLimitedPath(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode,
                          const QString &filterList, const std::optional<QString> &dialogTitle,
                          const std::optional<QString> &defaultExt)
{
    const FocusReturn focusReturn(ownerWindow);
    PathDialog dialog(ownerWindow);
    setUpFileDialog(dialog, acceptMode, filterList, dialogTitle, defaultExt);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QString path = dialog.selectedFiles().value(0);
    return tooLong(path) ? QString() : path;
}
