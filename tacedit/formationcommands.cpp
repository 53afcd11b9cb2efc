#include "tacedit/formationcommands.h"

#include "tacedit/tacticdocument.h"
#include "tactics/codetext.h"
#include "tactics/pitchlookup.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace tactics;

FormationCommands::FormationCommands(TacticDocument *document, const EditorPrompts &prompts,
                                     QWidget *window)
    : QObject(window)
    , document(document)
    , prompts(prompts.completed())
    , window(window)
{
}

void FormationCommands::movePlayer(AreaNumber area, int player, CellCode code)
{
    document->edit(moveEdit(document->tactic(), player, area, code),
                   tr("Move Player %1").arg(player), area);
}

void FormationCommands::stepPlayer(AreaNumber area, int player, int dx, int dy)
{
    if (!player) {
        return;
    }
    if (const auto code = neighbourCode(document->tactic().code(player, area), dx, dy)) {
        movePlayer(area, player, *code);
    }
}

void FormationCommands::copy(AreaNumber area)
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(formatCodes(document->tactic().codes(area))));
}

void FormationCommands::paste(AreaNumber area)
{
    const QString text = QGuiApplication::clipboard()->text();
    const ParsedCodes parsed = parseCodes(text.toStdString());
    if (!parsed.codes) {
        prompts.tell(window,
                     tr("The clipboard holds no formation; nothing was changed.\n\n%1")
                         .arg(QString::fromStdString(parsed.problem)));
        return;
    }
    document->edit(setCodesEdit(document->tactic(), area, *parsed.codes), tr("Paste Formation"),
                   area);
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
        document->edit(mirrorFormationEdit(document->tactic(), *found, area),
                       tr("Mirror Formation"), area);
    }
}

void FormationCommands::mirrorToOpposite(AreaNumber area)
{
    if (const auto found = partners()) {
        document->edit(mirrorToOppositeEdit(document->tactic(), *found, area),
                       tr("Mirror to the Opposite Area"), area);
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
    if (answer != Choice::keepLeft && answer != Choice::keepRight) {
        return;
    }
    const Half kept = answer == Choice::keepLeft ? Half::Left : Half::Right;
    document->edit(makeSymmetricEdit(document->tactic(), *found, kept), tr("Make Symmetric"), area);
}
