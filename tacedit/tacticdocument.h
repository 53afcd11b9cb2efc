#pragma once

#include "tactics/filereplace.h"
#include "tactics/tactic.h"
#include "tactics/tacticedit.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <vector>

/// The tactic being edited, the file it belongs to, and the undo stack of its changes. Every
/// change goes through the stack; the stack's clean state is the tactic as last saved.
class TacticDocument : public QObject
{
    Q_OBJECT

public:
    explicit TacticDocument(QObject *parent = nullptr);

    const tactics::Tactic &tactic() const { return current; }
    /// The file's path as the system knows it (links followed, no ".."); empty for a tactic
    /// never saved.
    const QString &path() const { return filePath; }
    /// The file's name, or "Untitled".
    QString displayName() const;
    QUndoStack *undoStack() { return &stack; }
    bool isModified() const { return !stack.isClean(); }

    /// Starts afresh on `tactic`, which belongs to `path` (empty for none), the path by which
    /// the system knows the file that was read; nothing to undo.
    void reset(const tactics::Tactic &tactic, const QString &path);

    /// Makes a change that can be undone. `area` is the ball area shown while it was made,
    /// shown again when it is undone or redone. An empty edit changes nothing and adds no step:
    /// false then.
    bool edit(const tactics::TacticEdit &edit, const QString &text, tactics::AreaNumber area);

    /// Writes the tactic to `path` at once or not at all, keeping what the file it replaces had;
    /// `confirm` is asked first when something cannot be kept, then `lastCheck` just before the
    /// old file goes. The file written is the one the system finds at `path`, through links and
    /// "..". On success the document belongs to it and is unmodified; on failure nothing changes
    /// and the reason is given back.
    std::error_code save(const QString &path, const tactics::ConfirmLosses &confirm,
                         const tactics::LastCheck &lastCheck = nullptr);

    /// The bytes last read from the file or saved to it.
    const std::vector<std::uint8_t> &bytesRead() const { return current.original(); }
    /// The bytes the file holds now; nothing when it is gone or cannot be read.
    std::optional<std::vector<std::uint8_t>> bytesOnDisk() const;

signals:
    /// The tactic was replaced by another.
    void resetDone();
    /// The tactic was saved under another path.
    void pathChanged();
    /// The tactic was saved, under its path or another.
    void saved();
    /// An edit was applied or reverted; `area` is where it was made.
    void edited(const tactics::TacticEdit &edit, tactics::AreaNumber area);

private:
    // Only the undo stack's commands apply an edit, so that every change can be undone.
    friend class EditCommand;
    /// Applies or reverts an edit.
    void apply(const tactics::TacticEdit &edit, tactics::AreaNumber area, bool forward);

    tactics::Tactic current;
    QString filePath;
    QUndoStack stack;
};
