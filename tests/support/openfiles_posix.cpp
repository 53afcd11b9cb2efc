/*
 * Counts the descriptors in /proc/self/fd whose link leads to the file's canonical path, so links
 * and relative paths count alike.
 */
#include "tests/support/openfiles.h"

#include <QDir>
#include <QFileInfo>

int openCount(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    int count = 0;
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        count += QFileInfo(fds.filePath(fd)).symLinkTarget() == target;
    }
    return count;
}
