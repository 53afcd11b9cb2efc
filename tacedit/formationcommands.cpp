/*
 * Turns formation commands on the current tactic into document edits. Each command builds a
 * TacticEdit from the tactic and passes it, with a name, to change, which reports either Done or
 * Nothing to do. The mirror commands first need partners(), which stops and tells the user when
 * any player lacks a partner. copy remembers the area and text it put on the clipboard, so
 * copiedArea can tell whether the clipboard still holds them. paste reads the clipboard through
 * clipboardCodes.
 */
#include "tacedit/formationcommands.h"

#include "tacedit/tacticdocument.h"
#include "tactics/codetext.h"
#include "tactics/pitchlookup.h"
#include "words/placewords.h"
#include "words/reasonwords.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace tactics;

// Owned by the window through the QObject parent. The prompts are kept in their completed() form.
FormationCommands::FormationCommands(TacticDocument *document, const EditorPrompts &prompts,
                                     QWidget *window)
    : QObject(window)
    , document(document)
    , prompts(prompts.completed())
    , window(window)
{
}

void FormationCommands::change(const TacticEdit &edit, const QString &name, AreaNumber area)
{
    // The report follows the result of document->edit: true gives Done, false gives Nothing to do.
    if (document->edit(edit, name, area)) {
        emit reported(tr("Done: %1.").arg(name));
    } else {
        emit reported(tr("Nothing to do: %1 would leave the tactic as it is.").arg(name));
    }
}

void FormationCommands::movePlayer(AreaNumber area, int player, CellCode code)
{
    change(moveEdit(document->tactic(), player, area, code),
           tr("Move Player %1 to %2 in Ball Area %3").arg(player).arg(columnAndRow(code)).arg(area),
           area);
}

void FormationCommands::stepPlayer(AreaNumber area, int player, int dx, int dy)
{
    // Player 0 means that none is selected.
    if (!player) {
        emit reported(tr("Select a player first: keys 1 to 9 and 0, or a click on his marker."));
        return;
    }
    const CellCode from = document->tactic().code(player, area);
    // A player with no cell in this area is put at the middle of the area's rectangle. For
    // example, left 10 and width 20 give x = 20. When codeUnder finds no code, nothing happens and
    // nothing is reported.
    if (!CellOfCode(from)) {
        const Rect zone = AreaRect(area);
        if (const auto middle
            = codeUnder({ zone.left + zone.width / 2, zone.top + zone.height / 2 })) {
            movePlayer(area, player, *middle);
        }
        return;
    }
    // neighbourCode gives nothing past the pitch edge.
    if (const auto code = neighbourCode(from, dx, dy)) {
        movePlayer(area, player, *code);
    } else {
        emit reported(tr("Player %1 is at the edge of the pitch.").arg(player));
    }
}

void FormationCommands::copy(AreaNumber area)
{
    const QString codes = QString::fromStdString(formatCodes(document->tactic().codes(area)));
    QGuiApplication::clipboard()->setText(codes);
    lastCopied = area;
    // The text is kept as well, so copiedArea can detect a clipboard replaced since.
    lastCopiedText = codes;
    emit reported(tr("Copied the formation of Ball Area %1: %2.").arg(area).arg(codes));
}

std::optional<AreaNumber> FormationCommands::copiedArea() const
{
    // lastCopied starts at 0, which stands for nothing copied here yet.
    if (!lastCopied || QGuiApplication::clipboard()->text() != lastCopiedText) {
        return std::nullopt;
    }
    return lastCopied;
}

std::optional<AreaCodes> FormationCommands::clipboardCodes()
{
    const QString text = QGuiApplication::clipboard()->text();
    const ParsedCodes parsed = parseCodes(text.toStdString());
    // On a failed parse the user is told why, and the empty result is still returned so callers
    // stop.
    if (!parsed.codes) {
        prompts.tell(window,
                     tr("The clipboard holds no formation; nothing was changed.\n\n%1")
                         .arg(codesProblemText(parsed)));
    }
    return parsed.codes;
}

void FormationCommands::paste(AreaNumber area)
{
    if (const auto codes = clipboardCodes()) {
        change(setCodesEdit(document->tactic(), area, *codes),
               tr("Paste Formation into Ball Area %1").arg(area), area);
    }
}

std::optional<Partners> FormationCommands::partners()
{
    const Partners found = findPartners(document->tactic());
    const std::vector<PlayerNumber> unpaired = found.unpaired();
    if (unpaired.empty()) {
        return found;
    }
    QStringList lines;
    for (const PlayerNumber player : unpaired) {
        // The wording depends on whether the unpaired player has a cell in partnerArea.
        const CellCode code = document->tactic().code(player, partnerArea);
        lines.append(
            CellOfCode(code)
                ? tr("Player %1 has no partner: nobody stands on his place in the centre "
                     "area mirrored across the middle column.")
                      .arg(player)
                : tr("Player %1 has no partner: he has no place in the centre area.").arg(player));
    }
    lines.append(tr("Nothing was changed."));
    prompts.tell(window, lines.join(u'\n'));
    return std::nullopt;
}

void FormationCommands::mirrorFormation(AreaNumber area)
{
    if (const auto found = partners()) {
        change(mirrorFormationEdit(document->tactic(), *found, area),
               tr("Mirror Formation of Ball Area %1").arg(area), area);
    }
}

void FormationCommands::mirrorToOpposite(AreaNumber area)
{
    // The middle column's areas are their own opposites: the command would only swap partners
    // in place, which is what Mirror Formation is for.
    if (mirroredArea(area) == area) {
        // Tells the user and stops before partners(), so no partner check is run for a
        // middle-column area.
        prompts.tell(window,
                     tr("Ball Area %1 is in the middle column: it is its own opposite area, so "
                        "nothing was changed.\nTo swap the partners within it, use Mirror "
                        "Formation.")
                         .arg(area));
        return;
    }
    if (const auto found = partners()) {
        change(mirrorToOppositeEdit(document->tactic(), *found, area),
               tr("Mirror Ball Area %1 to the Opposite Area").arg(area), area);
    }
}

void FormationCommands::makeSymmetric(AreaNumber area)
{
    const auto found = partners();
    if (!found) {
        return;
    }
    const QString answer = prompts.ask(
        window,
        tr("Make the tactic symmetric: every area of one half is mirrored onto the other half. "
           "Which half do you keep?"),
        { Choice::keepLeft, Choice::keepRight, Choice::cancel });
    // Cancel, or any answer other than the two keep choices, leaves the tactic untouched.
    if (answer != Choice::keepLeft && answer != Choice::keepRight) {
        return;
    }
    const Side kept = answer == Choice::keepLeft ? Side::Left : Side::Right;
    // The whole tactic is made symmetric; `area` only names the area to show for this step.
    change(makeSymmetricEdit(document->tactic(), *found, kept),
           kept == Side::Left ? tr("Make Symmetric, Keeping the Left Half")
                              : tr("Make Symmetric, Keeping the Right Half"),
           area);
}
