#pragma once

#include "tacedit/keyareas.h"
#include "tactics/fillin.h"
#include "tactics/tactic.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class CompareCommands;
class EditPitch;
class PlayAnimation;
class QAction;
class QMenu;
class TacticDocument;

/// Key formations and Fill In. The user marks ball areas as key formations; Fill In blends
/// the formations of other areas from them. It is shown first as a preview, the filled
/// formation of the area shown drawn faintly as Compare draws, and only applied, as one undo
/// step, when the user confirms: Enter or the same command again. Escape, an edit, Open, New
/// or Play drops the preview; a comparison drawn before comes back then.
class FillInCommands : public QObject
{
    Q_OBJECT

public:
    /// Which areas Fill In gives a formation, key areas aside.
    enum class Scope { WholePitch, Row, Column, SelectedAreas };

    /// `shownArea` gives the area the window shows; `selectedAreas` those selected.
    FillInCommands(TacticDocument *document, EditPitch *pitch, CompareCommands *compares,
                   PlayAnimation *play, std::function<tactics::AreaNumber()> shownArea,
                   std::function<std::vector<tactics::AreaNumber>()> selectedAreas,
                   QObject *parent);

    /// Key Formation and the Fill In submenu, at the end of `formationMenu`.
    void addMenuItems(QMenu *formationMenu);
    const KeyAreas &keyAreas() const { return keys; }

    /// Marks the selected areas as key formations, or unmarks them when all are marked.
    void toggleKey();
    /// Shows what Fill In over `scope` would do; the same preview asked again is applied.
    void preview(Scope scope);
    void apply();
    /// Drops the preview, if one is shown, telling the user.
    void cancel();
    bool isPreviewing() const { return shown.has_value(); }
    /// Follows the area shown: its check mark and its previewed formation.
    void refresh();

    /// The keys of these commands, in the keyboard reference's "keys<TAB>what" lines.
    static QString keyboardLines();

signals:
    /// What the last command did, for the status bar.
    void reported(const QString &message);
    /// Areas were marked or unmarked, or another file's marks were taken.
    void keysChanged();
    /// A preview is about to show: Escape and Enter are its own from now on.
    void previewStarting();

private:
    struct Preview
    {
        std::vector<tactics::AreaNumber> targets;
        tactics::FillIn fill;
        /// The tactic as Fill In would leave it.
        tactics::Tactic filled;
    };

    void addFillInMenu(QMenu *formationMenu);
    std::vector<tactics::AreaNumber> targetsOf(Scope scope) const;
    /// The preview of Fill In over `targets`, or nothing after telling the user why not.
    std::optional<Preview> prepare(const std::vector<tactics::AreaNumber> &targets);
    void show(std::optional<Preview> preview);
    /// Ends the preview quietly, the comparison back on the pitch.
    void endPreview();
    void takeKeys();
    /// Keeps the keys with the file just saved.
    void keepKeys();
    /// Why a change of the keys will be gone when the file is opened again.
    static QString notKeptText();
    QString commandName(const tactics::FillIn &fill) const;
    QString sharedText(const std::vector<tactics::SharedCell> &shared) const;

    TacticDocument *document;
    EditPitch *pitch;
    CompareCommands *compares;
    PlayAnimation *play;
    std::function<tactics::AreaNumber()> shownArea;
    std::function<std::vector<tactics::AreaNumber>()> selectedAreas;
    KeyAreas keys;
    std::optional<Preview> shown;
    QAction *keyAction = nullptr;
    QAction *applyAction = nullptr;
    QAction *cancelAction = nullptr;
};
