#include "tacticdocument.h"

#include "editcommand.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TacticDocument::TacticDocument(QObject *parent)
    : QObject(parent)
{
}

QString TacticDocument::displayName() const
{
    return filePath.isEmpty() ? tr("Untitled") : QFileInfo(filePath).fileName();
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
    const std::vector<std::uint8_t> bytes = current.bytesToSave();
    // Written beside the old file and renamed over it only once whole; never written in place.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char *>(bytes.data()), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    const bool renamed = QFileInfo(path).absoluteFilePath() != filePath;
    current = tactics::Tactic(bytes);
    filePath = QFileInfo(path).absoluteFilePath();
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
    if (tactics::readTactic(QFile::encodeName(filePath).toStdString(), onDisk)) {
        return true;
    }
    return onDisk.original() != current.original();
}
