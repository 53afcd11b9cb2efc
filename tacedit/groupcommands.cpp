#include "tacedit/groupcommands.h"

#include "tacedit/formationcommands.h"
#include "tacedit/tacticdocument.h"
#include "tactics/groupstep.h"
#include "tactics/mirror.h"
#include "words/numberlist.h"

using namespace tactics;

namespace {

/// Up, down, left, right.
int direction(int dx, int dy)
{
    if (dy) {
        return dy < 0 ? 0 : 1;
    }
    return dx < 0 ? 2 : 3;
}

// Whole sentences, so that no translation is pieced together.
const char *const playersInArea[] = {
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 up one cell in Ball Area %2"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 down one cell in Ball Area %2"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 left one cell in Ball Area %2"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 right one cell in Ball Area %2"),
};
const char *const playersInAreas[] = {
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 up one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 down one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 left one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 right one cell in %2 areas"),
};
const char *const playerInAreas[] = {
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 up one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 down one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 left one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 right one cell in %2 areas"),
};

} // namespace

GroupCommands::GroupCommands(TacticDocument *document, FormationCommands *formations,
                             const EditorPrompts &prompts, QWidget *window)
    : QObject(window)
    , document(document)
    , formations(formations)
    , prompts(prompts.completed())
    , window(window)
{
}

void GroupCommands::change(const TacticEdit &edit, const QString &name, AreaNumber shown,
                           const QString &note)
{
    QString message = document->edit(edit, name, shown)
        ? FormationCommands::tr("Done: %1.").arg(name)
        : FormationCommands::tr("Nothing to do: %1 would leave the tactic as it is.").arg(name);
    if (!note.isEmpty()) {
        message += u' ' + note;
    }
    emit reported(message);
}

void GroupCommands::paste(const std::vector<AreaNumber> &areas, AreaNumber shown)
{
    if (areas.size() == 1) {
        formations->paste(shown);
        return;
    }
    const auto codes = formations->clipboardCodes();
    if (!codes) {
        return;
    }
    TacticEdit edit;
    for (const AreaNumber area : areas) {
        edit.append(setCodesEdit(document->tactic(), area, *codes));
    }
    const auto copied = formations->copiedArea();
    change(edit,
           copied ? tr("Paste Ball Area %1 into %2 areas").arg(*copied).arg(areas.size())
                  : tr("Paste Formation into %1 areas").arg(areas.size()),
           shown);
}

void GroupCommands::mirrorFormation(const std::vector<AreaNumber> &areas, AreaNumber shown)
{
    if (areas.size() == 1) {
        formations->mirrorFormation(shown);
        return;
    }
    const auto partners = formations->partners();
    if (!partners) {
        return;
    }
    TacticEdit edit;
    for (const AreaNumber area : areas) {
        edit.append(mirrorFormationEdit(document->tactic(), *partners, area));
    }
    change(edit, tr("Mirror Formation of %1 areas").arg(areas.size()), shown);
}

void GroupCommands::mirrorToOpposite(const std::vector<AreaNumber> &areas, AreaNumber shown)
{
    if (areas.size() == 1) {
        formations->mirrorToOpposite(shown);
        return;
    }
    std::vector<AreaNumber> sides;
    std::vector<AreaNumber> middle;
    for (const AreaNumber area : areas) {
        (mirroredArea(area) == area ? middle : sides).push_back(area);
    }
    if (sides.empty()) {
        prompts.tell(window,
                     tr("Ball Areas %1 are in the middle column: each is its own opposite area, "
                        "so nothing was changed.\nTo swap the partners within them, use Mirror "
                        "Formation.")
                         .arg(numberList(middle)));
        return;
    }
    const auto partners = formations->partners();
    if (!partners) {
        return;
    }
    // Each written from the tactic as it was, so that two opposite areas selected swap.
    TacticEdit edit;
    for (const AreaNumber area : sides) {
        edit.append(mirrorToOppositeEdit(document->tactic(), *partners, area));
    }
    const QString name = sides.size() == 1
        ? FormationCommands::tr("Mirror Ball Area %1 to the Opposite Area").arg(sides.front())
        : tr("Mirror %1 areas to their opposite areas").arg(sides.size());
    change(edit, name, shown,
           middle.empty() ? QString()
                          : tr("Left out Ball Areas %1: in the middle column, each is its own "
                               "opposite area.")
                                .arg(numberList(middle)));
}

void GroupCommands::makeSymmetric(const std::vector<AreaNumber> &areas, AreaNumber shown)
{
    if (areas.size() == 1) {
        formations->makeSymmetric(shown);
        return;
    }
    const auto partners = formations->partners();
    if (!partners) {
        return;
    }
    const QString answer = prompts.ask(
        window,
        tr("Make the %1 selected areas symmetric: each is mirrored with its opposite area. "
           "Which half do you keep?")
            .arg(areas.size()),
        { Choice::keepLeft, Choice::keepRight, Choice::cancel });
    if (answer != Choice::keepLeft && answer != Choice::keepRight) {
        return;
    }
    const Side kept = answer == Choice::keepLeft ? Side::Left : Side::Right;
    change(makeSymmetricEdit(document->tactic(), *partners, kept, areas),
           (kept == Side::Left ? tr("Make %1 areas symmetric, keeping the left half")
                               : tr("Make %1 areas symmetric, keeping the right half"))
               .arg(areas.size()),
           shown);
}

void GroupCommands::stepPlayers(const std::vector<AreaNumber> &areas, AreaNumber shown,
                                const std::vector<int> &players, int dx, int dy)
{
    if (players.empty() || (players.size() == 1 && areas.size() == 1)) {
        formations->stepPlayer(shown, players.empty() ? 0 : players.front(), dx, dy);
        return;
    }
    if (stepBlocked(areas, players, dx, dy)) {
        return;
    }
    const std::vector<PlayerNumber> movers(players.begin(), players.end());
    TacticEdit edit;
    for (const AreaNumber area : areas) {
        edit.append(stepPlayersEdit(document->tactic(), movers, area, dx, dy));
    }
    change(edit, stepName(players, areas.size(), shown, dx, dy), shown);
}

bool GroupCommands::stepBlocked(const std::vector<AreaNumber> &areas,
                                const std::vector<int> &players, int dx, int dy)
{
    const std::vector<PlayerNumber> movers(players.begin(), players.end());
    for (const AreaNumber area : areas) {
        if (const auto block = stepBlock(document->tactic().codes(area), movers, dx, dy)) {
            emit reported(block->noPlace
                              ? tr("Player %1 has no place in Ball Area %2, so nobody moved. "
                                   "Place him first.")
                                    .arg(block->player)
                                    .arg(area)
                              : tr("Player %1 is at the edge of the pitch in Ball Area %2, so "
                                   "nobody moved.")
                                    .arg(block->player)
                                    .arg(area));
            return true;
        }
    }
    return false;
}

QString GroupCommands::stepName(const std::vector<int> &players, std::size_t areaCount,
                                AreaNumber shown, int dx, int dy)
{
    const int way = direction(dx, dy);
    if (areaCount == 1) {
        return tr(playersInArea[way]).arg(numberList(players)).arg(shown);
    }
    return tr(players.size() == 1 ? playerInAreas[way] : playersInAreas[way])
        .arg(numberList(players))
        .arg(areaCount);
}
