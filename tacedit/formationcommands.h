#pragma once

#include "tacedit/editorprompts.h"
#include "tactics/mirror.h"
#include "tactics/types.h"

#include <QObject>
#include <QWidget>

#include <optional>

class TacticDocument;

/// The changes a user makes to formations, each one step on the undo stack: moving players,
/// pasting a formation, mirroring. Copy puts a formation on the clipboard.
class FormationCommands : public QObject
{
    Q_OBJECT

public:
    FormationCommands(TacticDocument *document, const EditorPrompts &prompts, QWidget *window);

    void movePlayer(tactics::AreaNumber area, int player, tactics::CellCode code);
    /// One cell across the screen; a player with no place is put in the middle of the area.
    /// Nothing at the edge.
    void stepPlayer(tactics::AreaNumber area, int player, int dx, int dy);
    void copy(tactics::AreaNumber area);
    void paste(tactics::AreaNumber area);
    void mirrorFormation(tactics::AreaNumber area);
    void mirrorToOpposite(tactics::AreaNumber area);
    void makeSymmetric(tactics::AreaNumber area);

    /// Makes the change as one undo step named `name`, or says that there was nothing to do.
    void change(const tactics::TacticEdit &edit, const QString &name, tactics::AreaNumber area);
    /// The partners, or nothing after telling the user who has none.
    std::optional<tactics::Partners> partners();
    /// The formation on the clipboard, or nothing after telling the user it holds none.
    std::optional<tactics::AreaCodes> clipboardCodes();
    /// The area whose formation the clipboard holds, when copied here and not replaced since.
    std::optional<tactics::AreaNumber> copiedArea() const;

signals:
    /// What the last command did, or that it changed nothing, for the status bar.
    void reported(const QString &message);

private:
    TacticDocument *document;
    EditorPrompts prompts;
    QWidget *window;
    tactics::AreaNumber lastCopied = 0;
    QString lastCopiedText;
};
