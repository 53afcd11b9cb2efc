#include "dialogs/modcdl32.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QUrl>

namespace Modcdl32 {

namespace {

// Callers keep paths in buffers of 254 bytes of the local 8-bit encoding plus the ending NUL.
constexpr qsizetype maxPathBytes = 254;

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

QString prompt(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode, const QString &filterList,
               const std::optional<QString> &dialogTitle, const std::optional<QString> &defaultExt)
{
    QFileDialog dialog(ownerWindow);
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
    if (QFile::encodeName(path).size() > maxPathBytes) {
        return {};
    }
    return path;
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
