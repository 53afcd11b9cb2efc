#include "dialogs/filedialog.h"

#include "dialogs/focusreturn.h"
#include "dialogs/systemdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QUrl>

namespace {

// Turns "description\0pattern\0..." into Qt name filters. The pattern goes into the trailing
// parentheses, which HideNameFilterDetails keeps out of sight, so the description shows as given;
// patterns separated by ';' become the space-separated list that Qt expects. An empty
// description ends the list.
QStringList nameFilters(const QString &filterList)
{
    const QStringList pieces = filterList.split(QChar(0));
    QStringList filters;
    for (qsizetype i = 0; i < pieces.size() && !pieces.at(i).isEmpty(); i += 2) {
        QString patterns = pieces.value(i + 1);
        patterns.replace(u';', u' ');
        filters.append(pieces.at(i) + QStringLiteral(" (") + patterns + u')');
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

} // namespace

void setUpFileDialog(QFileDialog &dialog, QFileDialog::AcceptMode acceptMode,
                     const QString &filterList, const std::optional<QString> &dialogTitle,
                     const std::optional<QString> &defaultExt)
{
    dialog.setOptions(dialogChoice() | QFileDialog::HideNameFilterDetails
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
}

QString promptFile(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode,
                   const QString &filterList, const std::optional<QString> &dialogTitle,
                   const std::optional<QString> &defaultExt, const QString &start)
{
    const FocusReturn focusReturn(ownerWindow);
    QFileDialog dialog(ownerWindow);
    setUpFileDialog(dialog, acceptMode, filterList, dialogTitle, defaultExt);
    const QFileInfo startInfo(start);
    if (!start.isEmpty() && startInfo.isDir()) {
        dialog.setDirectory(start);
    } else if (!start.isEmpty()) {
        dialog.setDirectory(startInfo.absolutePath());
        dialog.selectFile(startInfo.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}
