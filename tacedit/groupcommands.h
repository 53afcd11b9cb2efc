#pragma once

#include "tacedit/editorprompts.h"
#include "tactics/formationshape.h"
#include "tactics/tacticedit.h"
#include "tactics/types.h"

#include <QObject>

#include <vector>

class FormationCommands;
class TacticDocument;
class QWidget;

/// The formation commands over every selected area, and steps of every selected player, each
/// one step on the undo stack. With one area and one player they are the formation commands
/// themselves.
class GroupCommands : public QObject
{
    Q_OBJECT

public:
    GroupCommands(TacticDocument *document, FormationCommands *formations,
                  const EditorPrompts &prompts, QWidget *window);

    /// `shown` is the area the window shows, shown again when the step is undone.
    void paste(const std::vector<tactics::AreaNumber> &areas, tactics::AreaNumber shown);
    void mirrorFormation(const std::vector<tactics::AreaNumber> &areas, tactics::AreaNumber shown);
    /// Each area to its own opposite; the middle column's areas, their own, are left out.
    void mirrorToOpposite(const std::vector<tactics::AreaNumber> &areas, tactics::AreaNumber shown);
    void makeSymmetric(const std::vector<tactics::AreaNumber> &areas, tactics::AreaNumber shown);
    /// Every one of `players` one cell in every area, those whom the pitch's edge holds named;
    /// nobody anywhere when one of them has no place in one of the areas.
    void stepPlayers(const std::vector<tactics::AreaNumber> &areas, tactics::AreaNumber shown,
                     const std::vector<int> &players, int dx, int dy);
    /// Widens, narrows, pushes up or drops back `players` (the whole team for none) in every
    /// area, about their centre in each, those whom the pitch's edge holds named.
    void reshape(const std::vector<tactics::AreaNumber> &areas, tactics::AreaNumber shown,
                 const std::vector<int> &players, tactics::Reshape reshape);
    /// The keys of shaping the team, one "keys<TAB>what they do" to a line, for the keyboard
    /// reference.
    static QString keyboardLines();

signals:
    void reported(const QString &message);

private:
    /// Makes the change as one undo step and tells it, with `note` after.
    void change(const tactics::TacticEdit &edit, const QString &name, tactics::AreaNumber shown,
                const QString &note = {});
    /// The name of a step of several players, or of one player in several areas.
    static QString stepName(const std::vector<int> &players, std::size_t areaCount,
                            tactics::AreaNumber shown, int dx, int dy);
    /// Tells that one of `players` has no place in one of `areas`; false when all have.
    bool unplacedBlocked(const std::vector<tactics::AreaNumber> &areas,
                         const std::vector<tactics::PlayerNumber> &players);
    /// Names the players held at the edge and the areas where they were; empty for none.
    static QString heldNote(const std::vector<tactics::PlayerNumber> &players,
                            const std::vector<tactics::AreaNumber> &areas);

    TacticDocument *document;
    FormationCommands *formations;
    EditorPrompts prompts;
    QWidget *window;
};
