/*
 * Keeps a tactic with the path of its file and an undo stack, and changes the tactic only through
 * EditCommand objects pushed onto that stack, which call back into apply and so emit edited. reset
 * replaces the tactic and drops its history. save writes through replaceFile and, on success,
 * rebuilds the tactic from the written bytes and marks the stack clean.
 */
#include "tacedit/tacticdocument.h"

#include "names/filenames.h"
#include "names/systempathtext.h"
#include "tacedit/editcommand.h"

#include <QFile>
#include <QFileInfo>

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
    // Cleared, then marked clean, so the new tactic counts as unmodified and nothing from before
    // can be undone onto it.
    stack.clear();
    stack.setClean();
    emit resetDone();
}

bool TacticDocument::edit(const tactics::TacticEdit &edit, const QString &text,
                          tactics::AreaNumber area)
{
    if (edit.empty()) {
        return false;
    }
    // QUndoStack::push runs the command's redo at once, so the edit takes effect here; the stack
    // owns the command from then on.
    stack.push(new EditCommand(this, edit, area, text));
    return true;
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

std::error_code TacticDocument::save(const QString &path, const tactics::ConfirmLosses &confirm,
                                     const tactics::LastCheck &lastCheck)
{
    // Written to, and known from then on by, the file the system finds at `path`.
    const QString target = systemPathOf(path);
    const std::vector<std::uint8_t> bytes = current.bytesToSave();
    if (const std::error_code error = tactics::replaceFile(
            argumentBytes(target).toStdString(),
            { reinterpret_cast<const char *>(bytes.data()), bytes.size() }, confirm, lastCheck)) {
        return error;
    }
    const bool renamed = target != filePath;
    // Rebuilt from the bytes written, so bytesRead gives exactly what the file now holds.
    current = tactics::Tactic(bytes);
    filePath = target;
    stack.setClean();
    if (renamed) {
        emit pathChanged();
    }
    emit saved();
    return {};
}

std::optional<std::vector<std::uint8_t>> TacticDocument::bytesOnDisk() const
{
    tactics::Tactic onDisk;
    // With no path, or any readTactic result that tests true, there is nothing to give.
    if (filePath.isEmpty() || tactics::readTactic(argumentBytes(filePath).toStdString(), onDisk)) {
        return std::nullopt;
    }
    return onDisk.original();
}
