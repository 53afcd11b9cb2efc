#include "dialogs/filedialog.h"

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
    const QStringList parts = filterList.split(QChar(0));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size() && !parts.at(i).isEmpty(); i += 2) {
        QString patterns = parts.value(i + 1);
        patterns.replace(u';', u' ');
        filters.append(parts.at(i) + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

// The dialog starts in the program's folder, where no tactics file lives once installed; the
// user's home and the sample files are offered in the side bar, after Qt's own entries and the
// user's, so that the first file is one click away.
QList<QUrl> sidebarUrls(QList<QUrl> urls)
{
    const QString samples = QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                                            + QStringLiteral(SAMPLES_FROM_PROGRAM_DIR));
    for (const QString &folder : { QDir::homePath(), samples }) {
        const QUrl url = QUrl::fromLocalFile(folder);
        if (QFileInfo(folder).isDir() && !urls.contains(url)) {
            urls.append(url);
        }
    }
    return urls;
}

} // namespace

void setUpFileDialog(QFileDialog &dialog, QFileDialog::AcceptMode acceptMode,
                     const QString &filterList, const std::optional<QString> &dialogTitle,
                     const std::optional<QString> &defaultExt)
{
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
}

QString promptFile(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode,
                   const QString &filterList, const std::optional<QString> &dialogTitle,
                   const std::optional<QString> &defaultExt, const QString &start)
{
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
