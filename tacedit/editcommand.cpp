/*
 * Wraps one TacticEdit for one area as an undoable command: redo and undo both hand it to the
 * document's apply, with true to apply it and false to revert it.
 */
#include "tacedit/editcommand.h"

#include "tacedit/tacticdocument.h"

EditCommand::EditCommand(TacticDocument *document, tactics::TacticEdit edit,
                         tactics::AreaNumber area, const QString &text)
    : QUndoCommand(text)
    , document(document)
    , edit(std::move(edit))
    , area(area)
{
}

void EditCommand::redo()
{
    document->apply(edit, area, true);
}

void EditCommand::undo()
{
    document->apply(edit, area, false);
}
