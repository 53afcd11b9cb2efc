#include "dialogs/modcdl32.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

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

// Turns "description\0pattern\0..." into Qt name filters. The pattern goes into the trailing
// parentheses, which HideNameFilterDetails keeps out of sight, so the description shows as given;
// patterns separated by ';' become the space-separated list that Qt expects. An empty
// description ends the list.
QStringList nameFilters(const QString &filterList)
{
    const QStringList parts = filterList.split(QChar(0));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size() && !parts.at(i).isEmpty(); i += 2) {
        QString patterns = parts.value(i + 1);
        patterns.replace(u';', u' ');
        filters.append(parts.at(i) + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

// The folder a side bar entry leads to, or nothing when it leads nowhere.
QString folderOf(const QUrl &url)
{
    const QFileInfo info(url.toLocalFile());
    return info.isDir() ? info.canonicalFilePath() : QString();
}

// The dialog starts in the program's folder, where no tactics file lives once installed; the
// user's home and the sample files are offered in the side bar, after Qt's own entries and the
// user's, so that the first file is one click away. Qt keeps the side bar between runs and
// between programs: an entry is added only where none leads to its folder, a folder that is
// gone is dropped, and the samples of another copy of the programs (a build tree, another
// prefix) give way to this one's, so that the side bar lists one "examples".
QList<QUrl> sidebarUrls(const QList<QUrl> &remembered)
{
    const QString fromProgram = QStringLiteral(SAMPLES_FROM_PROGRAM_DIR);
    const QString samples
        = QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + fromProgram);
    QString samplesTail = fromProgram;
    while (samplesTail.startsWith(QStringLiteral("../"))) {
        samplesTail.remove(0, 3);
    }
    samplesTail.prepend(u'/');

    QList<QUrl> urls;
    QStringList folders;
    for (const QUrl &url : remembered) {
        // Qt's own "Computer" entry is a file URL without a path.
        if (!url.isLocalFile() || url.toLocalFile().isEmpty()) {
            urls.append(url);
            continue;
        }
        const QString folder = folderOf(url);
        if (folder.isEmpty()
            || (QDir::cleanPath(url.toLocalFile()).endsWith(samplesTail)
                && folder != folderOf(QUrl::fromLocalFile(samples)))) {
            continue;
        }
        urls.append(url);
        folders.append(folder);
    }
    for (const QString &path : { QDir::homePath(), samples }) {
        const QUrl url = QUrl::fromLocalFile(path);
        const QString folder = folderOf(url);
        if (!folder.isEmpty() && !folders.contains(folder)) {
            urls.append(url);
            folders.append(folder);
        }
    }
    return urls;
}

QString prompt(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode, const QString &filterList,
               const std::optional<QString> &dialogTitle, const std::optional<QString> &defaultExt)
{
    PathDialog dialog(ownerWindow);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails
                      | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialogTitle) {
        dialog.setWindowTitle(*dialogTitle);
    }
    // Tactics files come from a file system that ignores case: "*.TAC" must list "a.tac" too.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters(nameFilters(filterList));
    if (defaultExt) {
        dialog.setDefaultSuffix(*defaultExt);
    }
    dialog.setDirectory(QCoreApplication::applicationDirPath());
    dialog.setSidebarUrls(sidebarUrls(dialog.sidebarUrls()));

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
