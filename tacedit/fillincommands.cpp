/*
 * Wires the key-formation and Fill In commands to the document, the pitch, the comparisons and the
 * play animation. Marking goes through KeyAreas. Fill In runs as preview, then apply or cancel.
 * preview picks targets for a scope. prepare builds a FillIn from the key areas and applies it to
 * a copy of the tactic. show stores it in `shown` and enables Apply and Cancel, and refresh draws
 * the shown area's filled formation as a comparison. apply hands the stored edit to the document;
 * endPreview clears `shown` and lets CompareCommands redraw. addMenuItems must run before show,
 * which enables the two actions without a null check.
 */
#include "tacedit/fillincommands.h"

#include "tacedit/comparecommands.h"
#include "tacedit/editpitch.h"
#include "tacedit/playanimation.h"
#include "tacedit/tacticdocument.h"
#include "tactics/pitchgeometry.h"
#include "words/numberlist.h"
#include "words/placewords.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

using namespace tactics;

namespace {

// So many moved players are named; the rest are counted.
constexpr int sharedNamed = 4;

// Counts in words, one form for one and another for more: the form each language takes for
// the counts that occur (English has no plural forms of its own to load).
QString keyCount(int count)
{
    // Used in the marking reports and in command names. For example, 3 gives "3 key formations".
    return count == 1 ? FillInCommands::tr("1 key formation")
                      : FillInCommands::tr("%1 key formations").arg(count);
}

// The same pattern for the number of areas a Fill In writes: 1 gives "1 area", 6 gives "6 areas".
QString filledCount(int count)
{
    return count == 1 ? FillInCommands::tr("1 area") : FillInCommands::tr("%1 areas").arg(count);
}

// Returns the same pointer so it can wrap addAction; the object name lets the action be looked up
// with QObject::findChild.
QAction *named(QAction *action, const char *name)
{
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

FillInCommands::FillInCommands(TacticDocument *document, EditPitch *pitch,
                               CompareCommands *compares, PlayAnimation *play,
                               std::function<AreaNumber()> shownArea,
                               std::function<std::vector<AreaNumber>()> selectedAreas,
                               QObject *parent)
    : QObject(parent)
    , document(document)
    , pitch(pitch)
    , compares(compares)
    , play(play)
    , shownArea(std::move(shownArea))
    , selectedAreas(std::move(selectedAreas))
{
    // Whatever changes the tactic or what is shown makes the preview out of date.
    connect(document, &TacticDocument::edited, this, &FillInCommands::cancel);
    // cancel is connected to resetDone before takeKeys, and Qt calls slots in connection order, so
    // a preview is dropped before the keys of the newly opened tactic are loaded.
    connect(document, &TacticDocument::resetDone, this, &FillInCommands::cancel);
    // A playing animation redraws the team, so a running play ends the preview.
    connect(play, &PlayAnimation::ballMoved, this, &FillInCommands::cancel);
    connect(document, &TacticDocument::resetDone, this, &FillInCommands::takeKeys);
    // Keys are written out only when the document is saved, not on each mark.
    connect(document, &TacticDocument::saved, this, &FillInCommands::keepKeys);
    // A comparison chosen while previewing is drawn once the preview ends.
    connect(compares, &CompareCommands::reported, this, &FillInCommands::refresh);
}

// Until this runs keyAction stays null, and refresh skips the check mark.
void FillInCommands::addMenuItems(QMenu *formationMenu)
{
    formationMenu->addSeparator();
    keyAction
        = named(formationMenu->addAction(tr("&Key Formation"), QKeySequence(Qt::CTRL | Qt::Key_K),
                                         this, &FillInCommands::toggleKey),
                "keyFormation");
    // Checkable, so refresh can show whether the shown area is a key formation.
    keyAction->setCheckable(true);
    addFillInMenu(formationMenu);
}

void FillInCommands::addFillInMenu(QMenu *formationMenu)
{
    QMenu *menu = formationMenu->addMenu(tr("F&ill In"));
    // Each scope action calls preview(scope). Only Whole Pitch passes a shortcut; the others keep
    // the default empty key sequence.
    const auto addScope = [this, menu](const QString &text, const char *name, Scope scope,
                                       const QKeySequence &keys = {}) {
        named(menu->addAction(text, keys, this, [this, scope] { preview(scope); }), name);
    };
    addScope(tr("&Whole Pitch"), "fillInWholePitch", Scope::WholePitch,
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    addScope(tr("This &Row"), "fillInRow", Scope::Row);
    addScope(tr("This &Column"), "fillInColumn", Scope::Column);
    addScope(tr("&Selected Areas"), "fillInSelectedAreas", Scope::SelectedAreas);
    menu->addSeparator();
    // Enter and Escape are taken only while a preview is shown.
    applyAction
        = named(menu->addAction(tr("&Apply Fill In"), this, &FillInCommands::apply), "applyFillIn");
    // Return is the main keyboard key and Enter the keypad one, so both apply.
    applyAction->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    cancelAction = named(menu->addAction(tr("Ca&ncel Fill In"), QKeySequence(Qt::Key_Escape), this,
                                         &FillInCommands::cancel),
                         "cancelFillIn");
    // Shortcuts of disabled actions do not fire, so Enter and Escape go elsewhere until show
    // enables these two.
    applyAction->setEnabled(false);
    cancelAction->setEnabled(false);
}

void FillInCommands::toggleKey()
{
    std::vector<AreaNumber> areas = selectedAreas();
    // Sorted, so the reported list reads in ascending order.
    std::sort(areas.begin(), areas.end());
    // Several areas are marked together, or unmarked when every one of them is marked.
    const bool marked = !std::all_of(areas.begin(), areas.end(),
                                     [this](AreaNumber area) { return keys.contains(area); });
    // When mark returns false, the report ends with notKeptText.
    const bool kept = keys.mark(areas, marked);
    // The count is taken after marking, so it includes this change.
    const QString count = keyCount(keys.count());
    QString message;
    if (areas.size() == 1) {
        message = marked
            ? tr("Ball area %1 is a key formation (%2).").arg(areas.front()).arg(count)
            : tr("Ball area %1 is no longer a key formation (%2).").arg(areas.front()).arg(count);
    } else {
        message = marked
            ? tr("Ball areas %1 are key formations (%2).").arg(numberList(areas), count)
            : tr("Ball areas %1 are no longer key formations (%2).").arg(numberList(areas), count);
    }
    if (!kept) {
        message += u' ' + notKeptText();
    }
    emit reported(message);
    emit keysChanged();
    // The preview follows the keys: Fill In from them as they are now.
    if (shown) {
        const std::vector<AreaNumber> targets = shown->targets;
        endPreview();
        show(prepare(targets));
    }
    // Updates the check mark even when no preview is shown.
    refresh();
}

QString FillInCommands::notKeptText()
{
    return tr("This is not kept for the next time: the editor's settings cannot be written "
              "(%1).")
        .arg(KeyAreas::settingsName());
}

std::vector<AreaNumber> FillInCommands::targetsOf(Scope scope) const
{
    switch (scope) {
    case Scope::WholePitch:
        return allAreas();
    case Scope::Row:
        // Row and Column follow the area the window shows, not the selection.
        return areasInRow(areaRow(shownArea()));
    case Scope::Column:
        return areasInColumn(areaColumn(shownArea()));
    case Scope::SelectedAreas:
        break;
    }
    std::vector<AreaNumber> areas = selectedAreas();
    // In one order, so that asking again for the same areas is known as the same command.
    std::sort(areas.begin(), areas.end());
    // unique only drops neighbours, so it needs the sort first: {7, 3, 7} becomes {3, 7}.
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

void FillInCommands::preview(Scope scope)
{
    // The play would go on drawing the team over the preview.
    play->stop();
    const std::vector<AreaNumber> targets = targetsOf(scope);
    // Because targetsOf returns sorted, unique areas, the same command given twice compares equal
    // here. Ctrl+Shift+K twice therefore applies.
    if (shown && shown->targets == targets) {
        apply();
        return;
    }
    // When prepare returns nothing, show does nothing and no preview remains.
    endPreview();
    show(prepare(targets));
}

std::optional<FillInCommands::Preview>
FillInCommands::prepare(const std::vector<AreaNumber> &targets)
{
    // Three checks run in order: no keys at all, nothing to fill (every target is a key), and an
    // edit that changes nothing. Each one reports and yields nothing.
    if (!keys.count()) {
        emit reported(tr("No ball area is a key formation: mark some with Key Formation "
                         "(Ctrl+K) first. Nothing was changed."));
        return std::nullopt;
    }
    // `filled` is a Tactic held by value, so it starts as a copy of the current tactic.
    Preview preview { targets, fillInEdit(document->tactic(), keys.areas(), targets),
                      document->tactic() };
    if (preview.fill.filled.empty()) {
        emit reported(tr("Nothing to fill in: every area asked for is a key formation. Nothing "
                         "was changed."));
        return std::nullopt;
    }
    if (preview.fill.edit.empty()) {
        emit reported(tr("Nothing to do: %1 would leave the tactic as it is.")
                          .arg(commandName(preview.fill)));
        return std::nullopt;
    }
    // The edit goes onto the copy only, so refresh can read filled formations while the document
    // stays unchanged.
    preview.fill.edit.apply(preview.filled);
    return preview;
}

void FillInCommands::show(std::optional<Preview> preview)
{
    if (!preview) {
        return;
    }
    // Emitted before `shown` is set, so listeners learn that Escape and Enter are taken before the
    // preview is drawn.
    emit previewStarting();
    shown = std::move(preview);
    applyAction->setEnabled(true);
    cancelAction->setEnabled(true);
    // Draws the filled formation if the shown area is one of those filled.
    refresh();
    QString message = tr("%1: Enter applies, Escape cancels.").arg(commandName(shown->fill));
    // A nonzero count of shared cells adds a sentence. For example, 2 gives the plural form.
    if (const auto moved = static_cast<int>(shown->fill.shared.size())) {
        message += u' '
            + (moved == 1 ? tr("1 player would land on a teammate's cell and go to the nearest "
                               "free one.")
                          : tr("%1 players would land on a teammate's cell and go to the "
                               "nearest free one.")
                                .arg(moved));
    }
    emit reported(message);
}

void FillInCommands::apply()
{
    if (!shown) {
        return;
    }
    // Copied out, because endPreview resets `shown`.
    const FillIn fill = shown->fill;
    endPreview();
    const QString name = commandName(fill);
    // Reports Done only when document->edit returns true; otherwise this method reports nothing.
    if (document->edit(fill.edit, name, shownArea())) {
        const QString shared = sharedText(fill.shared);
        emit reported(tr("Done: %1.").arg(name) + (shared.isEmpty() ? QString() : u' ' + shared));
    }
}

void FillInCommands::cancel()
{
    // Quiet when there is no preview, so the edits and resets wired to cancel add no message then.
    if (shown) {
        endPreview();
        emit reported(tr("Fill In cancelled; nothing was changed."));
    }
}

void FillInCommands::endPreview()
{
    if (!shown) {
        return;
    }
    shown.reset();
    applyAction->setEnabled(false);
    cancelAction->setEnabled(false);
    // Brings back a comparison the user had chosen before the preview.
    compares->refresh();
}

void FillInCommands::refresh()
{
    const AreaNumber area = shownArea();
    // Null until addMenuItems has run.
    if (keyAction) {
        keyAction->setChecked(keys.contains(area));
    }
    if (!shown) {
        return;
    }
    const auto &filled = shown->fill.filled;
    // Passes nullopt when the shown area is not among those filled, for example a key area or one
    // outside the scope.
    pitch->setComparison(std::find(filled.begin(), filled.end(), area) != filled.end()
                             ? std::optional(shown->filled.codes(area))
                             : std::nullopt);
}

void FillInCommands::takeKeys()
{
    // Connected to resetDone, so the keys follow the file that was opened or newly created.
    keys.load(document->path(), document->tactic());
    emit keysChanged();
    refresh();
}

void FillInCommands::keepKeys()
{
    // A false result from keepSaved adds notKeptText to the report; keysChanged and refresh still
    // run.
    if (!keys.keepSaved(document->path(), document->tactic())) {
        emit reported(tr("The key formations were not kept with the file.") + u' ' + notKeptText());
    }
    emit keysChanged();
    refresh();
}

QString FillInCommands::commandName(const FillIn &fill) const
{
    const auto filled = static_cast<int>(fill.filled.size());
    // Uses the current key count. For example, 5 filled areas and 2 keys give "Fill In 5 areas
    // from 2 key formations".
    return tr("Fill In %1 from %2").arg(filledCount(filled), keyCount(keys.count()));
}

QString FillInCommands::sharedText(const std::vector<SharedCell> &shared) const
{
    if (shared.empty()) {
        return {};
    }
    QStringList moves;
    for (const SharedCell &move : shared) {
        // Checked at the top of each pass, so the fifth entry becomes the tail. With 6 shared
        // cells, four are named, then "and 2 more".
        if (moves.size() == sharedNamed) {
            const auto rest = static_cast<int>(shared.size()) - sharedNamed;
            moves.append(tr("and %1 more").arg(rest));
            break;
        }
        moves.append(tr("player %1 in ball area %2 to %3")
                         .arg(move.player)
                         .arg(move.area)
                         .arg(columnAndRow(move.placed)));
    }
    const QString list = moves.join(QStringLiteral(", "));
    // The total uses shared.size(), not the number of names listed.
    return shared.size() == 1
        ? tr("1 player moved off a teammate's cell: %1.").arg(list)
        : tr("%1 players moved off a teammate's cell: %2.").arg(shared.size()).arg(list);
}

QString FillInCommands::keyboardLines()
{
    return tr("Key formations and Fill In:\n"
              "Ctrl+K\tmark the selected areas as key formations, or unmark them\n"
              "Ctrl+Shift+K\tpreview Fill In of the whole pitch from the key formations; "
              "again to apply it\n"
              "Enter\tapply the Fill In previewed\n"
              "Escape\tcancel the Fill In previewed");
}
