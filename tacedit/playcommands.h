#pragma once

#include "tactics/types.h"

#include <QObject>

#include <functional>
#include <vector>

class EditPitch;
class PlayAnimation;
class QAction;
class QMenu;
class QMenuBar;
class TacticDocument;

/// The Play menu: the team moved along a column from goal to goal or along a path of areas
/// clicked one by one, at a speed the user sets, with pause and step.
class PlayCommands : public QObject
{
    Q_OBJECT

public:
    /// `shownArea` gives the area the window shows.
    PlayCommands(TacticDocument *document, EditPitch *pitch,
                 std::function<tactics::AreaNumber()> shownArea, QObject *parent);

    void addMenu(QMenuBar *bar);
    PlayAnimation *animation() const { return play; }

    void playColumn();
    /// While a path is being picked, each area clicked or stepped to joins it; ending the
    /// picking plays it.
    void setPicking(bool picking);
    void areaClicked(tactics::AreaNumber area);
    /// The areas a play would go through now: the path being picked, once it holds two areas,
    /// or else the shown area's column.
    std::vector<tactics::AreaNumber> playedPath() const;
    /// The areas an animation goes through: the path being picked as it is, or else the
    /// shown area's column there and back, so that it loops without a jump.
    std::vector<tactics::AreaNumber> animatedPath() const;
    /// Ends the picking without playing: the path is gone.
    void cancelPicking();
    /// The keys of picking a path, as lines of the keyboard reference.
    static QString keyboardLines();

signals:
    /// The play has ended with the ball in `area`.
    void finished(tactics::AreaNumber area);
    /// What the last command did, for the status bar.
    void reported(const QString &message);
    /// A path is about to be picked: Escape is its own from now on.
    void pickingStarting();

private:
    /// Whether a path is being picked that holds two areas or more.
    bool hasPickedPath() const;
    void playPath(const std::vector<tactics::AreaNumber> &path);
    void setPaused(bool paused);
    void updateActions();
    /// Shows the path picked so far on the pitch and names it in the status bar.
    void showPicked();
    /// Ends the picking without playing; false when no path was being picked.
    bool dropPath();

    TacticDocument *document;
    EditPitch *pitch;
    PlayAnimation *play;
    std::function<tactics::AreaNumber()> shownArea;
    std::vector<tactics::AreaNumber> picked;
    QAction *pickAction = nullptr;
    QAction *cancelAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *stepAction = nullptr;
    QAction *stopAction = nullptr;
};
