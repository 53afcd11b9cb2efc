#pragma once

#include "tactics/tacticsfile.h"
#include "tactics/types.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class PitchView;
class QAction;
class QMenu;

/// Asks for a file to open: owner window, filter list, title and default extension in;
/// the chosen path, or empty text, out.
using OpenFilePrompt = std::function<QString(
    QWidget *, const QString &, const std::optional<QString> &, const std::optional<QString> &)>;

/// The viewer's state fields, in their declared order.
struct ViewerState
{
    /// File position of each player's byte for the selected area; player p at index p - 1.
    std::array<tactics::FilePosition, tactics::playerCount> recordPos {};
    /// The player that PlacePlayers works on; 11 after a complete run.
    std::int16_t playerNo = 0;
    /// The cell code last read for each player; player p at index p - 1.
    std::array<tactics::CellCode, tactics::playerCount> cellCode {};
    tactics::AreaNumber selectedArea = 0;
    /// 0 false, -1 true: true exactly while a tactics file is open.
    std::int16_t fileLoaded = 0;
    /// What the open dialog last returned.
    QString tacticPath;
};

/// The main window: the pitch, the File menu, and what the user's actions do.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(OpenFilePrompt prompt = {}, QWidget *parent = nullptr);

    const ViewerState &state() const { return fields; }
    PitchView *pitch() const { return pitchView; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mnuOpenClick();
    void Label1Click(int index);
    void Label1MouseMove(int index);
    void QueryUnload();
    void PlacePlayers();
    /// The viewer's one message, what failed, with %1 for the path and %2 for the system's
    /// reason.
    void showFailure(const QString &message, const std::error_code &error);
    /// Centres the window with its frame, as far as the frame is known yet.
    void centreOnScreen();

    OpenFilePrompt promptOpenFile;
    PitchView *pitchView = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuOpen = nullptr;
    tactics::TacticsFile tacticsFile;
    ViewerState fields;
    bool framePlaced = false;
};
