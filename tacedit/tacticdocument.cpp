#include "tacedit/tacticdocument.h"

#include "names/filenames.h"
#include "tacedit/editcommand.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TacticDocument::TacticDocument(QObject *parent)
    : QObject(parent)
{
}

QString TacticDocument::displayName() const
{
    return filePath.isEmpty() ? tr("Untitled") : shownText(QFileInfo(filePath).fileName());
}

void TacticDocument::reset(const tactics::Tactic &tactic, const QString &path)
{
    current = tactic;
    filePath = path;
    stack.clear();
    stack.setClean();
    emit resetDone();
}

void TacticDocument::edit(const tactics::TacticEdit &edit, const QString &text,
                          tactics::AreaNumber area)
{
    if (!edit.empty()) {
        stack.push(new EditCommand(this, edit, area, text));
    }
}

void TacticDocument::apply(const tactics::TacticEdit &edit, tactics::AreaNumber area, bool forward)
{
    if (forward) {
        edit.apply(current);
    } else {
        edit.revert(current);
    }
    emit edited(edit, area);
}

QString TacticDocument::save(const QString &path)
{
    // Qt's files take names as text: one that is not UTF-8 would be saved under another name.
    if (QFile::encodeName(path) != argumentBytes(path)) {
        return tr("The name holds bytes that are not UTF-8, which cannot be saved under it as "
                  "they are. Save under another name with Save As.");
    }
    const std::vector<std::uint8_t> bytes = current.bytesToSave();
    // Written beside the old file and renamed over it only once whole; never written in place.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that fails only when flushed at commit would still be
    // renamed over the old file, cut short. Here every short write is seen, with its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    const auto size = static_cast<qint64>(bytes.size());
    for (qint64 written = 0; written < size;) {
        const qint64 more
            = file.write(reinterpret_cast<const char *>(bytes.data()) + written, size - written);
        if (more <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += more;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool renamed = absolute != filePath;
    current = tactics::Tactic(bytes);
    filePath = absolute;
    stack.setClean();
    if (renamed) {
        emit pathChanged();
    }
    return {};
}

bool TacticDocument::changedOnDisk() const
{
    if (filePath.isEmpty()) {
        return false;
    }
    tactics::Tactic onDisk;
    if (tactics::readTactic(argumentBytes(filePath).toStdString(), onDisk)) {
        return true;
    }
    return onDisk.original() != current.original();
}
