/*
 * The editor's main window. It owns the TacticDocument, the pitch and player panel, and the
 * command objects for files, formations, groups, selections, pictures, play, comparison and
 * fill-in, and it wires their signals together. The window keeps the shown area and player, which
 * the commands read through lambdas at the moment they act. selectArea is the path by which the
 * shown area moves, refreshing the pitch, panel, comparison and fill-in. Document edits and resets
 * come back through showEdit and startAfresh, and every command's `reported` message lands in
 * report, which sets the status label and announces it on the pitch.
 */
#include "tacedit/editorwindow.h"

#include "accessible/pitchaccessibleinterface.h"
#include "dialogs/focusreturn.h"
#include "names/filenames.h"
#include "tacedit/comparecommands.h"
#include "tacedit/editpitch.h"
#include "tacedit/filecommands.h"
#include "tacedit/fillincommands.h"
#include "tacedit/formationcommands.h"
#include "tacedit/groupcommands.h"
#include "tacedit/keyboardreferencedialog.h"
#include "tacedit/picturecommands.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tacedit/playerpanel.h"
#include "tacedit/screenfitarea.h"
#include "tacedit/selectioncommands.h"
#include "tacedit/tacticdocument.h"
#include "tactics/mirror.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"
#include "words/placewords.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QUndoStack>

using namespace tactics;

namespace {

// Each action gets an object name, so it can be found by name later.
template<typename Receiver, typename Slot>
QAction *addNamedAction(QMenu *menu, const QString &text, const char *name,
                        const QKeySequence &keys, Receiver *receiver, Slot slot)
{
    QAction *action = menu->addAction(text, keys, receiver, slot);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

/// A label of the status bar, which shows names as plain text.
QLabel *statusLabel(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString localFileOf(const QMimeData *data)
{
    // Only the first URL is taken, and only when it is a local file, so dropping several files
    // offers the first alone.
    if (!data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile()) {
        return {};
    }
    return data->urls().first().toLocalFile();
}

/// The editor only reads a dropped file: the drop is answered as a copy (or a link), never as
/// a move, after which the source would delete its file. False when neither is offered.
bool acceptAsCopy(QDropEvent *event)
{
    if (localFileOf(event->mimeData()).isEmpty()) {
        return false;
    }
    // Copy is preferred to Link when the source offers both.
    for (const Qt::DropAction action : { Qt::CopyAction, Qt::LinkAction }) {
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            return true;
        }
    }
    return false;
}

// The reference is a list of "key<TAB>what it does" lines under headings; shown as a table so
// that long keys keep their descriptions in one column. Every piece is escaped, so the text is
// shown as written, whatever a translation holds.
QString keyboardReferenceTable(const QString &reference)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    // A line without a tab is a heading spanning both columns; an empty line becomes an empty
    // heading row, which spaces the sections apart.
    for (const QString &line : reference.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            html += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b>&nbsp;</td></tr>")
                        .arg(line.toHtmlEscaped());
        } else {
            // "pre" keeps a key such as "Alt with an underlined letter" on one line.
            html += QStringLiteral("<tr><td style=\"white-space:pre\">%1&nbsp;&nbsp;</td>"
                                   "<td>%2</td></tr>")
                        .arg(line.left(tab).toHtmlEscaped(), line.mid(tab + 1).toHtmlEscaped());
        }
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// The lambdas capture `this` and read `area` only when called, never here. fillIns is given
// compares and plays->animation(), and compares's askFile calls `files`, so these must already
// exist when used; members are built in the order they are declared in the class.
EditorWindow::EditorWindow(const EditorPrompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , tacticDocument(new TacticDocument(this))
    , editPitch(new EditPitch)
    , playerPanel(new PlayerPanel)
    , files(new FileCommands(tacticDocument, prompts, this))
    , formations(new FormationCommands(tacticDocument, prompts, this))
    , groups(new GroupCommands(tacticDocument, formations, prompts, this))
    , selections(new SelectionCommands(this))
    , pictures(new PictureCommands(tacticDocument, prompts, this))
    , plays(new PlayCommands(
          tacticDocument, editPitch, [this] { return area; }, this))
    , compares(new CompareCommands(
          tacticDocument, editPitch, prompts, [this] { return area; },
          [this](const QString &title) { return files->askOpenPath(title); }, this))
    , fillIns(new FillInCommands(
          tacticDocument, editPitch, compares, plays->animation(), [this] { return area; },
          [this] { return selectedAreas(); }, this))
{
    setObjectName(QStringLiteral("EditorWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/tacedit.png")));
    setAcceptDrops(true);
    // The layout comes first, since the menus, status bar and connections all use the widgets
    // placed here.
    layOut();
    createMenus();
    createStatusBar();
    connectPitch();
    connectPanel();
    connectDocument();
    connectSelections();
    // Loaded after every connection is made, so whatever the document signals while the sample
    // loads reaches this window.
    files->newFromSample(FileCommands::sampleNames().first());
    // The pitch takes the keyboard at once, so its arrow and number keys work without a click.
    editPitch->setFocus();
}

void EditorWindow::layOut()
{
    // Pitch and panel sit side by side with no margin, wrapped in a ScreenFitArea that fits the
    // window to the screen.
    auto *client = new QWidget;
    auto *layout = new QHBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(editPitch, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(playerPanel, 0, Qt::AlignTop);
    fitArea = new ScreenFitArea(client);
    setCentralWidget(fitArea);
}

void EditorWindow::fitToScreen()
{
    fitArea->fitWindowToScreen();
}

void EditorWindow::createStatusBar()
{
    // A label rather than Qt's message, which the pointer's text would cut off: a long result
    // goes on over another line. Two lines tall from the start and as wide as the window lets
    // it be, so that no result makes the window grow past a small screen, or shrink.
    resultLabel = statusLabel("result");
    // The wrapping text is held at a fixed height: a result longer than two lines is cut off
    // rather than growing the bar.
    resultLabel->setWordWrap(true);
    resultLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    resultLabel->setFixedHeight(2 * resultLabel->fontMetrics().lineSpacing());
    // Stretch 1 gives the result label the width the pointer label does not use; the pointer label
    // sits at the right.
    statusBar()->addWidget(resultLabel, 1);
    pointerLabel = statusLabel("pointer");
    statusBar()->addPermanentWidget(pointerLabel);
    // Every command object's `reported` message ends up in report, in the status bar and read out
    // by the pitch.
    connect(files, &FileCommands::reported, this, &EditorWindow::report);
    connect(formations, &FormationCommands::reported, this, &EditorWindow::report);
    connect(groups, &GroupCommands::reported, this, &EditorWindow::report);
    connect(selections, &SelectionCommands::reported, this, &EditorWindow::report);
    connect(pictures, &PictureCommands::reported, this, &EditorWindow::report);
    connect(plays, &PlayCommands::reported, this, &EditorWindow::report);
    connect(compares, &CompareCommands::reported, this, &EditorWindow::report);
    connect(fillIns, &FillInCommands::reported, this, &EditorWindow::report);
    connect(editPitch, &EditPitch::pointerMoved, this, &EditorWindow::showPointer);
}

void EditorWindow::connectPitch()
{
    // A click is taken by both the window and the play commands, which may be picking a path.
    connect(editPitch, &EditPitch::areaClicked, this, &EditorWindow::chooseArea);
    connect(editPitch, &EditPitch::areaClicked, plays, &PlayCommands::areaClicked);
    // The area selected is the one the ball is in, so that every command acts on what is shown.
    connect(plays->animation(), &PlayAnimation::ballMoved, this, &EditorWindow::selectArea);
    // The selection follows the area the play finishes on.
    connect(plays, &PlayCommands::finished, this, &EditorWindow::selectArea);
    // Picking a path and a Fill In preview each take Escape: one ends as the other starts.
    connect(plays, &PlayCommands::pickingStarting, fillIns, &FillInCommands::cancel);
    connect(fillIns, &FillInCommands::previewStarting, plays, &PlayCommands::cancelPicking);
    connect(editPitch, &EditPitch::areaStepped, this, &EditorWindow::stepArea);
    connect(editPitch, &EditPitch::playerChosen, this, &EditorWindow::selectPlayer);
    // A step moves every selected player in every selected area, measured from the shown area.
    connect(editPitch, &EditPitch::playerStepped, this, [this](int dx, int dy) {
        groups->stepPlayers(selectedAreas(), area, selectedPlayers(), dx, dy);
    });
    // The dropped player becomes the selected one before it moves, so the move and the panel agree
    // on the player.
    connect(editPitch, &EditPitch::playerDropped, this, [this](int dropped, CellCode code) {
        selectPlayer(dropped);
        formations->movePlayer(area, dropped, code);
    });
}

// A player dragged from the panel is dragged and dropped on the pitch.
void EditorWindow::connectPanel()
{
    connect(playerPanel, &PlayerPanel::playerChosen, this, &EditorWindow::selectPlayer);
    // The panel reports screen coordinates; the pitch works in its own coordinates.
    connect(playerPanel, &PlayerPanel::playerDragged, this, [this](int dragged, QPoint global) {
        editPitch->dragTo(dragged, editPitch->mapFromGlobal(global));
    });
    connect(playerPanel, &PlayerPanel::playerDropped, this, [this](int dropped, QPoint global) {
        editPitch->dropAt(dropped, editPitch->mapFromGlobal(global));
    });
}

void EditorWindow::connectDocument()
{
    // A new or opened tactic starts the window over.
    connect(tacticDocument, &TacticDocument::resetDone, this, &EditorWindow::startAfresh);
    connect(tacticDocument, &TacticDocument::pathChanged, this, &EditorWindow::updateTitle);
    connect(tacticDocument, &TacticDocument::edited, this, &EditorWindow::showEdit);
    // New key areas are marked on the pitch, and refresh tells the panel whether the shown area is
    // one of them.
    connect(fillIns, &FillInCommands::keysChanged, this, [this] {
        editPitch->setKeyAreas(fillIns->keyAreas().areas());
        refresh();
    });
    // The modified mark follows the undo stack, so undoing back to the saved state clears it.
    connect(tacticDocument->undoStack(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

void EditorWindow::createMenus()
{
    // The menus appear in the menu bar in the order they are added here.
    createFileMenu();
    createEditMenu();
    selections->addMenu(menuBar());
    createFormationMenu();
    plays->addMenu(menuBar());
    compares->addMenu(menuBar());
    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    addNamedAction(helpMenu, tr("&Keyboard Reference"), "keyboardReference",
                   QKeySequence::HelpContents, this, &EditorWindow::showKeyboardReference);
    addNamedAction(helpMenu, tr("&About tacedit"), "about", {}, this, &EditorWindow::showAbout);
    returnFocusAfterMenus(menuBar());
}

void EditorWindow::createFileMenu()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    addSampleMenu(fileMenu);
    addNamedAction(fileMenu, tr("&Open..."), "open", QKeySequence::Open, files,
                   &FileCommands::open);
    // Filled again each time it is about to open, so it lists the files recent at that moment.
    recentMenu = fileMenu->addMenu(tr("Open &Recent"));
    connect(recentMenu, &QMenu::aboutToShow, this, &EditorWindow::fillRecentMenu);
    fileMenu->addSeparator();
    addNamedAction(fileMenu, tr("&Save"), "save", QKeySequence(Qt::CTRL | Qt::Key_S), files,
                   &FileCommands::save);
    addNamedAction(fileMenu, tr("Save &As..."), "saveAs",
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), files, &FileCommands::saveAs);
    fileMenu->addSeparator();
    // Each export reads `area` when triggered, so it acts on the area shown then.
    addNamedAction(fileMenu, tr("&Export Picture as Shown..."), "exportShownPicture",
                   QKeySequence(Qt::CTRL | Qt::Key_E), pictures,
                   [this] { pictures->exportShownPicture(area); });
    addNamedAction(fileMenu, tr("Export &Plain Picture..."), "exportPicture", {}, pictures,
                   [this] { pictures->exportPicture(area); });
    addNamedAction(fileMenu, tr("Export S&heet of All Areas..."), "exportSheet",
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), pictures,
                   &PictureCommands::exportSheet);
    addNamedAction(fileMenu, tr("Export Ani&mation..."), "exportAnimation", {}, pictures, [this] {
        pictures->exportAnimation(plays->animatedPath(), plays->animation()->secondsPerArea());
    });
    addNamedAction(fileMenu, tr("Export &Web Page..."), "exportWebPage", {}, pictures, [this] {
        pictures->exportWebPage(plays->animation()->secondsPerArea());
    });
    QAction *caption
        = addNamedAction(fileMenu, tr("Caption on E&xported Pictures"), "pictureCaption", {},
                         pictures, &PictureCommands::setCaptioned);
    caption->setCheckable(true);
    // Starts out showing the setting the picture commands already hold.
    caption->setChecked(pictures->isCaptioned());
    fileMenu->addSeparator();
    addNamedAction(fileMenu, tr("&Close"), "close", QKeySequence(Qt::CTRL | Qt::Key_W), this,
                   &QWidget::close);
    // Quit closes the window just as Close does, so closeEvent asks about unsaved changes.
    fileMenu->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
}

// File > New: a tactic from each sample, the first of them on the standard key.
void EditorWindow::addSampleMenu(QMenu *fileMenu)
{
    QMenu *newMenu = fileMenu->addMenu(tr("&New"));
    for (const QString &name : FileCommands::sampleNames()) {
        QAction *action = newMenu->addAction(FileCommands::sampleTitle(name), this,
                                             [this, name] { files->newFromSample(name); });
        action->setObjectName(QStringLiteral("new ") + name);
        // Only the first sample gets the standard New key.
        if (name == FileCommands::sampleNames().first()) {
            action->setShortcut(QKeySequence::New);
        }
    }
}

void EditorWindow::createEditMenu()
{
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    addUndoActions(editMenu);
    editMenu->addSeparator();
    addNamedAction(editMenu, tr("&Copy Formation"), "copyFormation", QKeySequence::Copy, this,
                   [this] { formations->copy(area); });
    addNamedAction(editMenu, tr("&Paste Formation"), "pasteFormation", QKeySequence::Paste, this,
                   [this] { groups->paste(selectedAreas(), area); });
}

void EditorWindow::addUndoActions(QMenu *editMenu)
{
    QUndoStack *stack = tacticDocument->undoStack();
    // The window's own undo and redo slots are used rather than the stack's, so that each step can
    // be reported.
    QAction *undo = addNamedAction(editMenu, tr("&Undo"), "undo",
                                   QKeySequence(Qt::CTRL | Qt::Key_Z), this, &EditorWindow::undo);
    QAction *redo
        = addNamedAction(editMenu, tr("&Redo"), "redo",
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, &EditorWindow::redo);
    // The stack signals only on a change, so the current state is set just below as well.
    connect(stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    undo->setEnabled(stack->canUndo());
    redo->setEnabled(stack->canRedo());
    // Whole sentences in every language, rather than Qt's prefix joined to the command's name.
    const auto nameUndo = [this, undo](const QString &command) {
        undo->setText(command.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(command));
    };
    const auto nameRedo = [this, redo](const QString &command) {
        redo->setText(command.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(command));
    };
    connect(stack, &QUndoStack::undoTextChanged, undo, nameUndo);
    connect(stack, &QUndoStack::redoTextChanged, redo, nameRedo);
    // Names the actions at once, for a stack that already holds commands.
    nameUndo(stack->undoText());
    nameRedo(stack->redoText());
}

// The command's name is taken before the step, while the stack still names it. A step that
// moved players within one area tells where they stand again; one over several areas tells
// only its name, as the pitch reads the formation shown.
void EditorWindow::undo()
{
    QUndoStack *stack = tacticDocument->undoStack();
    if (!stack->canUndo()) {
        return;
    }
    const QString command = stack->undoText();
    // A copy taken before the step; the difference from the tactic after it gives the players that
    // went back.
    const tactics::Tactic before = tacticDocument->tactic();
    stack->undo();
    const tactics::TacticEdit undone = tactics::differenceEdit(before, tacticDocument->tactic());
    QStringList places;
    for (const tactics::CodeChange &change : undone.changes) {
        // The places are listed only when every change lies in the first change's area and lands
        // on a cell; any other change clears the list and leaves just the command's name. For
        // example, undoing a move of players 3 and 4 in one area reports both players' places
        // again.
        if (change.area != undone.changes.front().area || !tactics::CellOfCode(change.after)) {
            places.clear();
            break;
        }
        places.append(
            tr("player %1 is back at %2").arg(change.player).arg(columnAndRow(change.after)));
    }
    report(places.isEmpty()
               ? tr("Undone: %1.").arg(command)
               : tr("Undone: %1; %2.").arg(command, places.join(QStringLiteral("; "))));
}

void EditorWindow::redo()
{
    QUndoStack *stack = tacticDocument->undoStack();
    if (!stack->canRedo()) {
        return;
    }
    // Read before the step, while the stack still names this command.
    const QString command = stack->redoText();
    stack->redo();
    report(tr("Redone: %1.").arg(command));
}

void EditorWindow::report(const QString &message)
{
    resultLabel->setText(message);
    // Shown in the status bar and announced through the pitch as well.
    announceResult(editPitch, message);
}

void EditorWindow::createFormationMenu()
{
    QMenu *formationMenu = menuBar()->addMenu(tr("F&ormation"));
    addNamedAction(formationMenu, tr("&Mirror Formation"), "mirrorFormation", {}, this,
                   [this] { groups->mirrorFormation(selectedAreas(), area); });
    addNamedAction(formationMenu, tr("Mirror to the &Opposite Area"), "mirrorToOpposite", {}, this,
                   [this] { groups->mirrorToOpposite(selectedAreas(), area); });
    addNamedAction(formationMenu, tr("Make &Symmetric..."), "makeSymmetric", {}, this,
                   [this] { groups->makeSymmetric(selectedAreas(), area); });
    formationMenu->addSeparator();
    // Each reshape acts on the selected areas and players, together with the area shown when it is
    // triggered.
    const auto addReshape = [this, formationMenu](const QString &text, const char *name,
                                                  const QKeySequence &keys, Reshape reshape) {
        addNamedAction(formationMenu, text, name, keys, this, [this, reshape] {
            groups->reshape(selectedAreas(), area, selectedPlayers(), reshape);
        });
    };
    addReshape(tr("&Widen"), "widen", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
               Reshape::Widen);
    addReshape(tr("&Narrow"), "narrow", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
               Reshape::Narrow);
    addReshape(tr("Push &Up"), "pushUp", QKeySequence(Qt::CTRL | Qt::Key_PageUp), Reshape::PushUp);
    addReshape(tr("&Drop Back"), "dropBack", QKeySequence(Qt::CTRL | Qt::Key_PageDown),
               Reshape::DropBack);
    formationMenu->addSeparator();
    fillIns->addMenuItems(formationMenu);
}

QString EditorWindow::keyboardReference()
{
    // Each line is a key and its action separated by a tab, with a blank line between sections;
    // keyboardReferenceTable depends on this layout.
    return tr("On the pitch:\n"
              "Arrow keys\tselect the next ball area\n"
              "1 to 9, 0\tselect player 1 to 10\n"
              "Shift+arrow key\tmove the selected player one cell; a player with no place is "
              "put in the middle of the area\n"
              "\n"
              "Everywhere:\n"
              "Ctrl+N\tnew tactic from the 4-4-2 sample\n"
              "Ctrl+O\topen a tactic\n"
              "Ctrl+S\tsave\n"
              "Ctrl+Shift+S\tsave as\n"
              "Ctrl+W\tclose the window\n"
              "Ctrl+Q\tquit\n"
              "Ctrl+Z\tundo\n"
              "Ctrl+Shift+Z\tredo\n"
              "Ctrl+C\tcopy the area's formation as ten hex codes\n"
              "Ctrl+V\tpaste such a formation into the area\n"
              "Ctrl+E\texport the pitch as shown to a picture\n"
              "Ctrl+Shift+E\texport a sheet of all 35 areas\n"
              "F5\tplay the selected area's column\n"
              "Shift+F5\tpick a path area by area; again to play it\n"
              "F6\tpause the play\n"
              "F7\tstep to the next area\n"
              "F8\tstop the play\n"
              "F9\tcompare with the selected area\n"
              "Shift+F9\tcompare with another tactic\n"
              "Ctrl+F9\tstop comparing\n"
              "F1\tthis list\n"
              "Alt with an underlined letter\topen that menu")
        + QLatin1Char('\n') + PlayCommands::keyboardLines() + QStringLiteral("\n\n")
        + SelectionCommands::keyboardLines() + QStringLiteral("\n\n")
        + GroupCommands::keyboardLines() + QStringLiteral("\n\n") + FillInCommands::keyboardLines();
}

void EditorWindow::showKeyboardReference()
{
    const FocusReturn focusReturn(this);
    // The reference goes through keyboardReferenceTable, which escapes every piece of it.
    KeyboardReferenceDialog box(tr("Keyboard Reference \u2014 tacedit"),
                                keyboardReferenceTable(keyboardReference()), this);
    box.exec();
}

void EditorWindow::showAbout()
{
    const FocusReturn focusReturn(this);
    // The version is escaped before it goes into the about box's rich text.
    QMessageBox::about(
        this, tr("About tacedit"),
        tr("<p><b>tacedit %1</b></p><p>An editor of football tactics files: where each of ten "
           "players stands for each of the 35 ball areas.</p><p>Free software under the MIT "
           "licence. Copyright (c) 2026 the tacview developers.</p><p><a href=\"%2\">%2</a></p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped(),
                 QStringLiteral("https://github.com/tacview/tacview")));
}

QString EditorWindow::pointerText() const
{
    // The pointer label's text as shown; resultText does the same for the result label.
    return pointerLabel->text();
}

QString EditorWindow::resultText() const
{
    return resultLabel->text();
}

void EditorWindow::showPointer(std::optional<AreaNumber> pointed, int pointedPlayer)
{
    // A marker shows where its player stands in the area shown, whatever area lies under it.
    if (pointedPlayer) {
        // A player number of 0 means no marker is under the pointer; the code is looked up in the
        // shown area.
        pointerLabel->setText(
            tr("Player %1 at %2 in Ball Area %3")
                .arg(QString::number(pointedPlayer),
                     columnAndRow(tacticDocument->tactic().code(pointedPlayer, area)),
                     QString::number(area)));
    } else if (pointed) {
        // With no marker under it, the pointer names the area it is over.
        pointerLabel->setText(tr("Ball area %1").arg(*pointed));
    } else {
        // Off the pitch the label is emptied.
        pointerLabel->clear();
    }
}

void EditorWindow::fillRecentMenu()
{
    // Built from scratch each time, so a path dropped from the list goes with it.
    recentMenu->clear();
    for (const QString &path : files->recentFiles().paths()) {
        // An '&' in a path is shown, not taken for a shortcut.
        QAction *recent = recentMenu->addAction(shownText(path).replace(u'&', QStringLiteral("&&")),
                                                this, [this, path] { files->openAsked(path); });
        // Named by its path, so the entry can be found by name.
        recent->setObjectName(QStringLiteral("recent ") + path);
    }
    // When there are no recent files, a disabled entry says so rather than the menu opening empty.
    recentMenu->setEnabled(true);
    if (recentMenu->isEmpty()) {
        recentMenu->addAction(tr("No recent files"))->setEnabled(false);
    }
}

bool EditorWindow::openFile(const QString &path)
{
    // Goes through the same path as a file chosen from the menu.
    return files->openAsked(path);
}

void EditorWindow::startAfresh()
{
    // A fresh tactic opens on partnerArea with no player selected (0), whatever was shown before.
    area = partnerArea;
    player = 0;
    // The selection is reset to the new area before the pitch and panel are told.
    selections->reset(area);
    editPitch->setSelectedArea(area);
    editPitch->setSelectedPlayer(player);
    playerPanel->setSelectedPlayer(player);
    refresh();
    updateTitle();
}

void EditorWindow::updateTitle()
{
    // "[*]" in a title marks where the modified mark goes; a name's own is doubled to show.
    const QString name
        = tacticDocument->displayName().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(tr("%1[*] \u2014 tacedit").arg(name));
    // The title is updated together with the modified mark, since the document may already count
    // as changed.
    setWindowModified(tacticDocument->isModified());
}

void EditorWindow::refresh()
{
    // The pitch shows the shown area's codes; the panel is also told whether that area is a
    // fill-in key area.
    editPitch->setCodes(tacticDocument->tactic().codes(area));
    playerPanel->showArea(tacticDocument->tactic(), area, fillIns->keyAreas().contains(area));
}

void EditorWindow::selectArea(AreaNumber newArea)
{
    // `area` is set first, since selections, compares and fillIns read it through their lambdas
    // while refreshing below.
    area = newArea;
    editPitch->setSelectedArea(area);
    // On a small screen the pitch scrolls: the area selected, or the ball's, stays in view.
    const Rect shown = AreaRect(area);
    // The pitch's own rectangle for the area, converted to a QRect.
    fitArea->showRect(editPitch, QRect(shown.left, shown.top, shown.width, shown.height));
    selections->areaShown(area);
    refresh();
    // Both read the shown area through the lambdas, which now give the new one.
    compares->refresh();
    fillIns->refresh();
}

void EditorWindow::chooseArea(AreaNumber newArea)
{
    // The play would go on showing another area than the one chosen.
    plays->animation()->stop();
    // The selection has the area shown when it moves there.
    selections->selectOnly(newArea);
    // Moving is skipped when the area is already shown, but the formation is announced either way.
    if (newArea != area) {
        selectArea(newArea);
    }
    announceFormation(editPitch);
}

void EditorWindow::stepArea(int dx, int dy)
{
    // At the pitch's edge there is no neighbour, and the key does nothing.
    if (const auto next = neighbourArea(area, dx, dy)) {
        chooseArea(*next);
        plays->areaClicked(*next); // a path can be picked from the keyboard too
    }
}

void EditorWindow::selectPlayer(int newPlayer)
{
    // The selection commands decide what a choice means and tell the window through
    // playersChanged.
    selections->choosePlayer(newPlayer);
}

void EditorWindow::showPlayers()
{
    // One selected player is the pitch's own; the whole set goes to the pitch and panel alike.
    player = selections->player();
    editPitch->setSelectedPlayer(player);
    editPitch->setSelectedPlayers(selections->players());
    playerPanel->setSelectedPlayers(selections->players());
}

std::vector<AreaNumber> EditorWindow::selectedAreas() const
{
    return selections->areas();
}

std::vector<int> EditorWindow::selectedPlayers() const
{
    return selections->players();
}

// Ctrl+click adds to a selection or takes from it, Shift+click selects a rectangle of areas.
void EditorWindow::connectSelections()
{
    selections->addPitchKeys(editPitch);
    // Ctrl and Shift clicks go straight to the selection commands, which answer through showArea,
    // areasChanged and playersChanged.
    connect(editPitch, &EditPitch::areaToggled, selections, &SelectionCommands::toggleArea);
    connect(editPitch, &EditPitch::areaExtended, selections, &SelectionCommands::extendToArea);
    connect(editPitch, &EditPitch::playerToggled, selections, &SelectionCommands::togglePlayer);
    connect(playerPanel, &PlayerPanel::playerToggled, selections, &SelectionCommands::togglePlayer);
    connect(selections, &SelectionCommands::showArea, this, [this](AreaNumber shown) {
        // Any change of shown area stops the play, which would otherwise move it back.
        plays->animation()->stop();
        if (shown != area) {
            selectArea(shown);
        }
    });
    connect(selections, &SelectionCommands::areasChanged, this,
            [this] { editPitch->setSelectedAreas(selections->areas()); });
    connect(selections, &SelectionCommands::playersChanged, this, &EditorWindow::showPlayers);
}

void EditorWindow::showEdit(const TacticEdit &, AreaNumber editArea)
{
    // Undoing a change made in another area shows that area again.
    if (editArea != area) {
        // selectArea refreshes too, so either branch leaves the pitch showing the edit.
        selectArea(editArea);
    } else {
        refresh();
    }
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // maybeSave decides; false keeps the window open with its changes.
    if (files->maybeSave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void EditorWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a local file offered as a copy or link is accepted; anything else is left for the
    // system to refuse.
    if (acceptAsCopy(event)) {
        event->accept();
    }
}

void EditorWindow::dragMoveEvent(QDragMoveEvent *event)
{
    // Checked again as the drag moves, since the actions offered may change along the way.
    if (acceptAsCopy(event)) {
        event->accept();
    }
}

void EditorWindow::dropEvent(QDropEvent *event)
{
    // The drop is accepted before opening, so the source never treats it as a move.
    if (acceptAsCopy(event)) {
        event->accept();
        const QString path = localFileOf(event->mimeData());
        // Qt hands a dropped name over as text, each byte that is not UTF-8 made U+FFFD: such a
        // name may be another file's.
        if (path.contains(QChar::ReplacementCharacter)) {
            // The user is told, and nothing is opened.
            files->tell(tr("The dropped file's name is not plain UTF-8 and may name another "
                           "file: %1\n\nOpen it from the command line instead.")
                            .arg(path));
            return;
        }
        // Opened through the same path as a file chosen from the menu.
        files->openAsked(path);
    }
}
