/*
 * Applies formation commands to several selected areas as one undo step. Each method appends one
 * edit per area, each built from the tactic as it stands before the command, and names the step by
 * the area count. A single selected area is passed to FormationCommands, so its names and prompts
 * apply. change reports the result with an optional note. stepName and heldNote build whole
 * sentences from tables. Held gathers the players kept at the pitch edge across areas.
 */
#include "tacedit/groupcommands.h"

#include "tacedit/formationcommands.h"
#include "tacedit/tacticdocument.h"
#include "tactics/groupstep.h"
#include "tactics/mirror.h"
#include "words/numberlist.h"

#include <set>

using namespace tactics;

namespace {

/// Up, down, left, right.
int direction(int dx, int dy)
{
    // Index into the direction tables. dy wins over dx. For example, (-1, 0) gives 2 for left, and
    // (0, 0) falls through to 3.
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
// Same direction order as playersInArea, for a command over several areas.
const char *const playersInAreas[] = {
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 up one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 down one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 left one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Players %1 right one cell in %2 areas"),
};
// Used when a single player moves in several areas.
const char *const playerInAreas[] = {
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 up one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 down one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 left one cell in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Move Player %1 right one cell in %2 areas"),
};

// Indexed by int(reshape), so the rows must follow the order of the Reshape values: widen, narrow,
// push up, drop back.
const char *const reshapeInArea[] = {
    QT_TRANSLATE_NOOP("GroupCommands", "Widen Players %1 in Ball Area %2"),
    QT_TRANSLATE_NOOP("GroupCommands", "Narrow Players %1 in Ball Area %2"),
    QT_TRANSLATE_NOOP("GroupCommands", "Push Up Players %1 in Ball Area %2"),
    QT_TRANSLATE_NOOP("GroupCommands", "Drop Back Players %1 in Ball Area %2"),
};
const char *const reshapeInAreas[] = {
    QT_TRANSLATE_NOOP("GroupCommands", "Widen Players %1 in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Narrow Players %1 in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Push Up Players %1 in %2 areas"),
    QT_TRANSLATE_NOOP("GroupCommands", "Drop Back Players %1 in %2 areas"),
};

/// What several moves of a group hold at the edge, and where.
struct Held
{
    // Sets keep each player and area once, in ascending order, for numberList.
    std::set<PlayerNumber> players;
    std::set<AreaNumber> areas;

    void add(const GroupMove &move, AreaNumber area)
    {
        // Only areas where some player was held are recorded.
        if (!move.held.empty()) {
            players.insert(move.held.begin(), move.held.end());
            areas.insert(area);
        }
    }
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

// Uses FormationCommands' translation context for Done and Nothing to do, so these are the same
// translation entries as that class's own reports.
void GroupCommands::change(const TacticEdit &edit, const QString &name, AreaNumber shown,
                           const QString &note)
{
    QString message = document->edit(edit, name, shown)
        ? FormationCommands::tr("Done: %1.").arg(name)
        : FormationCommands::tr("Nothing to do: %1 would leave the tactic as it is.").arg(name);
    // The note follows the result sentence, even when nothing changed.
    if (!note.isEmpty()) {
        message += u' ' + note;
    }
    emit reported(message);
}

void GroupCommands::paste(const std::vector<AreaNumber> &areas, AreaNumber shown)
{
    // A single area goes to FormationCommands with `shown`, not with the selected area.
    if (areas.size() == 1) {
        formations->paste(shown);
        return;
    }
    // The clipboard is parsed once, and the same codes are written into every area.
    const auto codes = formations->clipboardCodes();
    if (!codes) {
        return;
    }
    TacticEdit edit;
    for (const AreaNumber area : areas) {
        edit.append(setCodesEdit(document->tactic(), area, *codes));
    }
    // The name mentions the source area only while the clipboard still holds what copy put there.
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
    // Middle-column areas are their own opposites; they are split off and only named in the note.
    for (const AreaNumber area : areas) {
        (mirroredArea(area) == area ? middle : sides).push_back(area);
    }
    // Stops with a dialog when every selected area is in the middle column; partners are not
    // checked.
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
    // One side area left reuses FormationCommands' single-area name. For example, {4, a middle
    // area} gives "Mirror Ball Area 4 to the Opposite Area" plus the middle-column note.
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
    // Unlike the single-area command, only the selected areas are passed to makeSymmetricEdit.
    change(makeSymmetricEdit(document->tactic(), *partners, kept, areas),
           (kept == Side::Left ? tr("Make %1 areas symmetric, keeping the left half")
                               : tr("Make %1 areas symmetric, keeping the right half"))
               .arg(areas.size()),
           shown);
}

void GroupCommands::stepPlayers(const std::vector<AreaNumber> &areas, AreaNumber shown,
                                const std::vector<int> &players, int dx, int dy)
{
    // With no players, stepPlayer gets 0 and asks the user to select one. One player in one area
    // is a plain single step.
    if (players.empty() || (players.size() == 1 && areas.size() == 1)) {
        formations->stepPlayer(shown, players.empty() ? 0 : players.front(), dx, dy);
        return;
    }
    const std::vector<PlayerNumber> movers(players.begin(), players.end());
    // Any unplaced mover in any selected area stops the whole command, so no area moves partly.
    if (unplacedBlocked(areas, movers)) {
        return;
    }
    TacticEdit edit;
    Held held;
    for (const AreaNumber area : areas) {
        // Each step is built from the document's tactic before any of them is applied.
        const GroupMove move = stepPlayersEdit(document->tactic(), movers, area, dx, dy);
        edit.append(move.edit);
        held.add(move, area);
    }
    change(edit, stepName(players, areas.size(), shown, dx, dy), shown,
           heldNote({ held.players.begin(), held.players.end() },
                    { held.areas.begin(), held.areas.end() }));
}

void GroupCommands::reshape(const std::vector<AreaNumber> &areas, AreaNumber shown,
                            const std::vector<int> &players, Reshape reshape)
{
    // An empty selection reshapes every player from 1 to playerCount.
    std::vector<PlayerNumber> group(players.begin(), players.end());
    if (group.empty()) {
        for (PlayerNumber player = 1; player <= playerCount; ++player) {
            group.push_back(player);
        }
    }
    TacticEdit edit;
    Held held;
    for (const AreaNumber area : areas) {
        const GroupMove move = reshapeEdit(document->tactic(), group, area, reshape);
        edit.append(move.edit);
        held.add(move, area);
    }
    const int way = int(reshape);
    // With one area, the name uses `shown` rather than the selected area.
    const QString name = areas.size() == 1
        ? tr(reshapeInArea[way]).arg(numberList(group)).arg(shown)
        : tr(reshapeInAreas[way]).arg(numberList(group)).arg(areas.size());
    change(edit, name, shown,
           heldNote({ held.players.begin(), held.players.end() },
                    { held.areas.begin(), held.areas.end() }));
}

bool GroupCommands::unplacedBlocked(const std::vector<AreaNumber> &areas,
                                    const std::vector<PlayerNumber> &players)
{
    // Areas are checked in the order given; the first unplaced mover found is the only one
    // reported.
    for (const AreaNumber area : areas) {
        if (const auto player = firstUnplaced(document->tactic().codes(area), players)) {
            emit reported(tr("Player %1 has no place in Ball Area %2, so nobody moved. "
                             "Place him first.")
                              .arg(*player)
                              .arg(area));
            return true;
        }
    }
    return false;
}

QString GroupCommands::heldNote(const std::vector<PlayerNumber> &players,
                                const std::vector<AreaNumber> &areas)
{
    if (players.empty()) {
        return {};
    }
    // Whole sentences, so that no translation is pieced together.
    const char *const sentences[] = {
        QT_TRANSLATE_NOOP("GroupCommands",
                          "Held at the edge of the pitch: Player %1 in Ball Area %2."),
        QT_TRANSLATE_NOOP("GroupCommands",
                          "Held at the edge of the pitch: Players %1 in Ball Area %2."),
        QT_TRANSLATE_NOOP("GroupCommands",
                          "Held at the edge of the pitch: Player %1 in Ball Areas %2."),
        QT_TRANSLATE_NOOP("GroupCommands",
                          "Held at the edge of the pitch: Players %1 in Ball Areas %2."),
    };
    // Bit 0 marks several players and bit 1 several areas. For example, two players in one area
    // give 1: "Players %1 in Ball Area %2".
    const int sentence = (players.size() > 1 ? 1 : 0) + (areas.size() > 1 ? 2 : 0);
    return tr(sentences[sentence]).arg(numberList(players), numberList(areas));
}

QString GroupCommands::stepName(const std::vector<int> &players, std::size_t areaCount,
                                AreaNumber shown, int dx, int dy)
{
    const int way = direction(dx, dy);
    if (areaCount == 1) {
        return tr(playersInArea[way]).arg(numberList(players)).arg(shown);
    }
    // Several areas: the singular or plural player sentence is chosen by the number of players.
    return tr(players.size() == 1 ? playerInAreas[way] : playersInAreas[way])
        .arg(numberList(players))
        .arg(areaCount);
}

QString GroupCommands::keyboardLines()
{
    return tr("Shaping the team:\n"
              "Ctrl+Shift+P\tselect all ten players\n"
              "Shift+arrow key\tmove the selected players one cell; those at the edge of the "
              "pitch stay, and are named\n"
              "Ctrl+Shift+W\twiden the selected players (the whole team when none is selected) "
              "about their centre, in every selected area\n"
              "Ctrl+Shift+N\tnarrow them towards their centre\n"
              "Ctrl+PgUp\tpush them up a row\n"
              "Ctrl+PgDown\tdrop them back a row");
}
