/*
 * Runs the Compare menu with two modes, of which at most one is active: an area kept from the
 * current tactic (keptArea), or a whole other tactic read from a file (other). Each command clears
 * the other mode, calls refresh and emits `reported` for the status bar. refresh hands the pitch
 * the codes to draw faintly for the area shown now, or none. Edits and resets of the document also
 * trigger refresh, through queued connections.
 */
#include "tacedit/comparecommands.h"

#include "names/filenames.h"
#include "tacedit/editpitch.h"
#include "tacedit/tacticdocument.h"
#include "words/reasonwords.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

using namespace tactics;

// Prompts the caller left empty are filled with the real dialogs.
CompareCommands::CompareCommands(TacticDocument *document, EditPitch *pitch,
                                 const EditorPrompts &prompts,
                                 std::function<AreaNumber()> shownArea,
                                 std::function<QString(const QString &)> askFile, QWidget *window)
    : QObject(window)
    , document(document)
    , pitch(pitch)
    , prompts(prompts.completed())
    , shownArea(std::move(shownArea))
    , askFile(std::move(askFile))
    , window(window)
{
    // After the window has taken the change in, so that the area shown is the new one.
    connect(document, &TacticDocument::edited, this, &CompareCommands::refresh,
            Qt::QueuedConnection);
    // A reset may replace the tactic under a kept area, so the comparison is drawn again from the
    // new one.
    connect(document, &TacticDocument::resetDone, this, &CompareCommands::refresh,
            Qt::QueuedConnection);
}

void CompareCommands::addMenu(QMenuBar *bar)
{
    QMenu *menu = bar->addMenu(tr("&Compare"));
    menu->addAction(tr("Compare with &This Area"), QKeySequence(Qt::Key_F9), this,
                    &CompareCommands::compareWithThisArea)
        ->setObjectName(QStringLiteral("compareArea"));
    menu->addAction(tr("Compare with Another T&actic..."), QKeySequence(Qt::SHIFT | Qt::Key_F9),
                    this, &CompareCommands::compareWithTactic)
        ->setObjectName(QStringLiteral("compareTactic"));
    menu->addAction(tr("&Stop Comparing"), QKeySequence(Qt::CTRL | Qt::Key_F9), this,
                    &CompareCommands::stopComparing)
        ->setObjectName(QStringLiteral("stopComparing"));
}

void CompareCommands::compareWithThisArea()
{
    // Dropping the other tactic lets refresh fall through to the kept area.
    other.reset();
    keptArea = shownArea();
    refresh();
    emit reported(tr("Comparing with Ball Area %1: its formation is drawn faintly, with its "
                     "numbers, in every other area.")
                      .arg(*keptArea));
}

void CompareCommands::compareWithTactic()
{
    // Empty text means the user chose no file.
    const QString path = askFile(tr("Compare with Another Tactic"));
    if (!path.isEmpty()) {
        compareWithFile(path);
    }
}

bool CompareCommands::compareWithFile(const QString &path)
{
    Tactic tactic;
    // On a failed read the user is told why, and any comparison already running stays as it was,
    // since nothing is reset before this point.
    if (const std::error_code error = readTactic(argumentBytes(path).toStdString(), tactic)) {
        prompts.tell(window,
                     tr("The file could not be opened for comparison:\n%1\n\n%2")
                         .arg(shownText(path), reasonText(error)));
        return false;
    }
    // The kept area is dropped only once the other tactic has been read successfully.
    keptArea.reset();
    other = tactic;
    refresh();
    // Names only the file, quoted, rather than its whole path.
    emit reported(tr("Comparing with %1: each area's formation in that file is drawn faintly, "
                     "with its numbers.")
                      .arg(quotedName(argumentBytes(QFileInfo(path).fileName()))));
    return true;
}

void CompareCommands::stopComparing()
{
    keptArea.reset();
    other.reset();
    refresh();
    emit reported(tr("Comparing stopped."));
}

void CompareCommands::refresh()
{
    // The other tactic takes precedence. A kept area is drawn only while another area is shown,
    // since at the kept area it would cover the team's own markers. Its codes are read from the
    // document on every call, so edits to it show.
    const AreaNumber area = shownArea();
    if (other) {
        pitch->setComparison(other->codes(area));
    } else if (keptArea && *keptArea != area) {
        pitch->setComparison(document->tactic().codes(*keptArea));
    } else {
        pitch->setComparison(std::nullopt);
    }
}
