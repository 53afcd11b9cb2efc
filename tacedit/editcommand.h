#pragma once

#include "tactics/tacticedit.h"

#include <QUndoCommand>

class TacticDocument;

/// One change on the undo stack: applies its edit on redo, reverts it on undo.
class EditCommand : public QUndoCommand
{
public:
    EditCommand(TacticDocument *document, tactics::TacticEdit edit, tactics::AreaNumber area,
                const QString &text);

    void redo() override;
    void undo() override;

private:
    TacticDocument *document;
    tactics::TacticEdit edit;
    tactics::AreaNumber area;
};
