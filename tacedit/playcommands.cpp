/*
 * Drives the Play menu over one PlayAnimation it owns: a column, or a path of areas picked by
 * clicking, becomes steps of the document's tactic, and the animation plays them on the pitch.
 * While picking, the areas gather in `picked` and show on the pitch as they grow. Unchecking Pick
 * a Path plays them; cancelling drops them. The actions exist only after addMenu, so each method
 * that touches them checks for null first, and updateActions keeps Pause, Step and Stop enabled
 * only while the animation runs.
 */
#include "tacedit/playcommands.h"

#include "pitch/pitchanimation.h"
#include "tacedit/editpitch.h"
#include "tacedit/playanimation.h"
#include "tacedit/tacticdocument.h"
#include "tactics/pitchgeometry.h"
#include "tactics/playpath.h"
#include "words/numberlist.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

using namespace tactics;

PlayCommands::PlayCommands(TacticDocument *document, EditPitch *pitch,
                           std::function<AreaNumber()> shownArea, QObject *parent)
    : QObject(parent)
    , document(document)
    , pitch(pitch)
    , play(new PlayAnimation(pitch, this))
    , shownArea(std::move(shownArea))
{
    // The animation emits finished only when steps were playing, so every play that ran gets one
    // report: one that reached its last area, one stopped from the menu, and one cut short by a
    // new start or an edit.
    connect(play, &PlayAnimation::finished, this, [this](AreaNumber area) {
        updateActions();
        emit reported(tr("The play ended in Ball Area %1.").arg(area));
        emit finished(area);
    });
    // What the play shows must be the tactic as it is.
    connect(document, &TacticDocument::resetDone, play, &PlayAnimation::stop);
    connect(document, &TacticDocument::edited, play, &PlayAnimation::stop);
}

void PlayCommands::addMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Play"));
    // Gives each action an object name and hands it back, so that creating, naming and storing an
    // action fit in one expression.
    const auto named = [](QAction *action, const char *name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    named(menu->addAction(tr("Play the &Column"), QKeySequence(Qt::Key_F5), this,
                          &PlayCommands::playColumn),
          "playColumn");
    pickAction = named(menu->addAction(tr("Pick a &Path"), QKeySequence(Qt::SHIFT | Qt::Key_F5)),
                       "pickPath");
    pickAction->setCheckable(true);
    // Checking and unchecking both go through setPicking, and unchecking plays what was picked.
    connect(pickAction, &QAction::toggled, this, &PlayCommands::setPicking);
    cancelAction = named(menu->addAction(tr("Cance&l the Path"), QKeySequence(Qt::Key_Escape), this,
                                         &PlayCommands::cancelPicking),
                         "cancelPath");
    // Cancel starts disabled; setPicking enables it only while a path is being picked.
    cancelAction->setEnabled(false);
    menu->addSeparator();
    pauseAction = named(menu->addAction(tr("P&ause"), QKeySequence(Qt::Key_F6)), "pause");
    pauseAction->setCheckable(true);
    // updateActions blocks this signal when it sets the check itself, so only the user's toggles
    // reach setPaused.
    connect(pauseAction, &QAction::toggled, this, &PlayCommands::setPaused);
    stepAction = named(menu->addAction(tr("&Step"), QKeySequence(Qt::Key_F7), this,
                                       [this] {
                                           // step pauses the animation, so updateActions then
                                           // checks the Pause box to match.
                                           play->step();
                                           updateActions();
                                       }),
                       "step");
    // Stop goes straight to the animation; the finished handler then updates the actions and
    // reports.
    stopAction = named(
        menu->addAction(tr("S&top"), QKeySequence(Qt::Key_F8), play, &PlayAnimation::stop), "stop");
    menu->addSeparator();
    QMenu *speedMenu = menu->addMenu(tr("Spee&d"));
    // A QActionGroup is exclusive by default, so checking one speed unchecks the others.
    auto *speeds = new QActionGroup(this);
    const struct
    {
        QString text;
        double seconds;
        const char *name;
    } choices[] = { { tr("&Slow: Two Seconds an Area"), 2.0, "slow" },
                    { tr("&Normal: One Second an Area"), normalSecondsPerArea, "normal" },
                    { tr("&Fast: Half a Second an Area"), 0.5, "fast" } };
    for (const auto &choice : choices) {
        QAction *action = named(speedMenu->addAction(choice.text), choice.name);
        action->setCheckable(true);
        // Exact comparison: a box starts checked only when the pace is one of the three values,
        // which holds at first because the animation's pace starts at normalSecondsPerArea.
        action->setChecked(choice.seconds == play->secondsPerArea());
        speeds->addAction(action);
        // A plain double is captured, not a reference into `choices`, which is gone once addMenu
        // returns.
        const double seconds = choice.seconds;
        connect(action, &QAction::triggered, play,
                [this, seconds] { play->setSecondsPerArea(seconds); });
    }
    // Nothing plays yet, so Pause, Step and Stop start disabled.
    updateActions();
}

void PlayCommands::playColumn()
{
    // The column replaces a path being picked.
    dropPath();
    // dropPath empties `picked` before it unchecks Pick a Path, so only the column plays and the
    // dropped path does not play as well.
    playPath(columnPath(areaColumn(shownArea())));
}

void PlayCommands::setPicking(bool picking)
{
    if (picking) {
        // Listeners hear of the picking before anything changes; then any running play stops and
        // the path begins at the shown area.
        emit pickingStarting();
        play->stop();
        picked = { shownArea() };
        showPicked();
    } else if (!picked.empty()) {
        // std::exchange leaves `picked` empty, so the pitch loses the drawn path and a repeated
        // toggle finds nothing more to play.
        const std::vector<AreaNumber> path = std::exchange(picked, {});
        pitch->setPickedPath(picked);
        playPath(path);
    }
    // Keeps the check in step when this is not called from the action; setChecked emits toggled,
    // which calls back here and then finds the check already matching.
    if (pickAction && pickAction->isChecked() != picking) {
        pickAction->setChecked(picking);
    }
    if (cancelAction) {
        cancelAction->setEnabled(picking);
    }
}

void PlayCommands::cancelPicking()
{
    // Reports only when a path was being picked, so Escape with nothing picked says nothing.
    if (dropPath()) {
        emit reported(tr("The path is cancelled."));
    }
}

bool PlayCommands::dropPath()
{
    if (picked.empty()) {
        return false;
    }
    picked.clear();
    pitch->setPickedPath(picked);
    // `picked` is already empty, so setPicking(false) only unchecks the action and disables
    // Cancel, without playing.
    setPicking(false);
    return true;
}

void PlayCommands::areaClicked(AreaNumber area)
{
    // Clicks outside picking are ignored; while picking, each click is appended, repeats included.
    if (pickAction && pickAction->isChecked()) {
        picked.push_back(area);
        showPicked();
    }
}

bool PlayCommands::hasPickedPath() const
{
    // A single area is no path: with fewer than two, callers fall back to the shown area's column.
    return pickAction && pickAction->isChecked() && picked.size() >= 2;
}

std::vector<AreaNumber> PlayCommands::playedPath() const
{
    if (hasPickedPath()) {
        return picked;
    }
    return columnPath(areaColumn(shownArea()));
}

std::vector<AreaNumber> PlayCommands::animatedPath() const
{
    if (hasPickedPath()) {
        return picked;
    }
    return thereAndBack(columnPath(areaColumn(shownArea())));
}

void PlayCommands::showPicked()
{
    pitch->setPickedPath(picked);
    //: The areas are numbers joined by commas.
    emit reported(tr("Path: ball areas %1 \u2014 click more areas, Shift+F5 plays, Escape "
                     "cancels.")
                      .arg(numberList(picked)));
}

QString PlayCommands::keyboardLines()
{
    return tr("Arrow keys\twhile a path is picked, add the next area to it\n"
              "Escape\tcancel the path being picked");
}

void PlayCommands::playPath(const std::vector<AreaNumber> &path)
{
    // The box is cleared before start, so its toggle reaches the old play, not the new one; start
    // makes the new play unpaused on its own.
    if (pauseAction) {
        pauseAction->setChecked(false);
    }
    // start first stops any play still running, and that play's finished report comes before the
    // one below.
    play->start(playSteps(document->tactic(), path));
    updateActions();
    // start plays nothing for fewer than two steps, and then nothing is reported.
    if (play->isRunning()) {
        //: The areas are numbers joined by commas.
        emit reported(tr("Playing Ball Areas %1.").arg(numberList(path)));
    }
}

void PlayCommands::setPaused(bool paused)
{
    // Decided before the call: only a running play whose state really changes is reported, so
    // toggling Pause while idle stays silent.
    const bool told = play->isRunning() && play->isPaused() != paused;
    play->setPaused(paused);
    if (told) {
        emit reported(paused ? tr("Paused.") : tr("Playing on."));
    }
}

void PlayCommands::updateActions()
{
    // The finished handler can call this before addMenu has built the actions.
    if (!pauseAction) {
        return;
    }
    const bool running = play->isRunning();
    pauseAction->setEnabled(running);
    stepAction->setEnabled(running);
    stopAction->setEnabled(running);
    // Blocks toggled, so that matching the check to the animation does not call setPaused back.
    const QSignalBlocker blocker(pauseAction);
    pauseAction->setChecked(running && play->isPaused());
}
