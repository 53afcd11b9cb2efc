#pragma once

#include "tacedit/editorprompts.h"
#include "tactics/tacticedit.h"
#include "tactics/types.h"

#include <QMainWindow>

#include <optional>
#include <vector>

class EditPitch;
class FileCommands;
class FillInCommands;
class FormationCommands;
class GroupCommands;
class PictureCommands;
class PlayCommands;
class CompareCommands;
class PlayerPanel;
class SelectionCommands;
class QLabel;
class ScreenFitArea;
class QMenu;
class TacticDocument;

/// The editor's main window: the pitch at the top left, the panel beside it, and the menus.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(const EditorPrompts &prompts = {}, QWidget *parent = nullptr);

    /// Opens `path`, asking first about unsaved changes.
    bool openFile(const QString &path);
    /// Sizes the window for its first showing on a screen that may be smaller than it.
    void fitToScreen();

    TacticDocument *document() const { return tacticDocument; }
    EditPitch *pitch() const { return editPitch; }
    PlayerPanel *panel() const { return playerPanel; }
    PlayCommands *playCommands() const { return plays; }
    CompareCommands *compareCommands() const { return compares; }
    tactics::AreaNumber selectedArea() const { return area; }
    FillInCommands *fillInCommands() const { return fillIns; }
    int selectedPlayer() const { return player; }
    /// The areas commands act on, in ascending order: the shown one and any selected with it.
    std::vector<tactics::AreaNumber> selectedAreas() const;
    /// The players a step moves, in ascending order.
    std::vector<int> selectedPlayers() const;
    /// Every key the editor takes, one to a line, for the Help menu.
    static QString keyboardReference();
    /// What the status bar says of the place under the pointer.
    QString pointerText() const;
    /// What the status bar says the last command did.
    QString resultText() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void layOut();
    void createStatusBar();
    void connectPitch();
    void connectPanel();
    void connectDocument();
    void createMenus();
    void createFileMenu();
    void addSampleMenu(QMenu *fileMenu);
    void createEditMenu();
    void addUndoActions(QMenu *editMenu);
    void undo();
    void redo();
    /// Tells what a command did: in the status bar, and to a screen reader.
    void report(const QString &message);
    void createFormationMenu();
    void fillRecentMenu();
    void selectArea(tactics::AreaNumber newArea);
    /// The user selects an area: a play running ends first.
    void chooseArea(tactics::AreaNumber newArea);
    void selectPlayer(int newPlayer);
    void connectSelections();
    /// Shows the players the selection holds.
    void showPlayers();
    void stepArea(int dx, int dy);
    void showEdit(const tactics::TacticEdit &edit, tactics::AreaNumber editArea);
    void startAfresh();
    void refresh();
    void updateTitle();
    void showPointer(std::optional<tactics::AreaNumber> pointed, int pointedPlayer);
    void showKeyboardReference();
    void showAbout();

    TacticDocument *tacticDocument = nullptr;
    EditPitch *editPitch = nullptr;
    PlayerPanel *playerPanel = nullptr;
    FileCommands *files = nullptr;
    FormationCommands *formations = nullptr;
    GroupCommands *groups = nullptr;
    SelectionCommands *selections = nullptr;
    PictureCommands *pictures = nullptr;
    PlayCommands *plays = nullptr;
    CompareCommands *compares = nullptr;
    FillInCommands *fillIns = nullptr;
    ScreenFitArea *fitArea = nullptr;
    QMenu *recentMenu = nullptr;
    QLabel *pointerLabel = nullptr;
    QLabel *resultLabel = nullptr;
    tactics::AreaNumber area = tactics::centreArea;
    int player = 0;
};
