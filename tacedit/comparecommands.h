#pragma once

#include "tacedit/editorprompts.h"
#include "tactics/tactic.h"

#include <QObject>

#include <functional>
#include <optional>

class EditPitch;
class QMenuBar;
class QWidget;
class TacticDocument;

/// The Compare menu: the formation of another area, or of the same area in another tactic,
/// drawn as faint markers on the pitch beside the team's.
class CompareCommands : public QObject
{
    Q_OBJECT

public:
    /// `askFile` asks for a file to open under the title it is given: empty text for none.
    CompareCommands(TacticDocument *document, EditPitch *pitch, const EditorPrompts &prompts,
                    std::function<tactics::AreaNumber()> shownArea,
                    std::function<QString(const QString &)> askFile, QWidget *window);

    void addMenu(QMenuBar *bar);

    /// Keeps the area shown now for comparison with the areas selected after it.
    void compareWithThisArea();
    /// Asks for another tactics file and compares each area with the same area in it.
    void compareWithTactic();
    /// Compares with the same area of `path`; false, with the user told why, when it cannot
    /// be read.
    bool compareWithFile(const QString &path);
    void stopComparing();
    /// Draws the comparison for the area shown now.
    void refresh();

signals:
    /// What is compared now, for the status bar.
    void reported(const QString &message);

private:
    TacticDocument *document;
    EditPitch *pitch;
    EditorPrompts prompts;
    std::function<tactics::AreaNumber()> shownArea;
    std::function<QString(const QString &)> askFile;
    QWidget *window;
    /// The area kept for comparison within this tactic.
    std::optional<tactics::AreaNumber> keptArea;
    /// The other tactic, when comparing with one.
    std::optional<tactics::Tactic> other;
};
