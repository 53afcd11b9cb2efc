#include "viewer/form1.h"

#include "dialogs/focusreturn.h"
#include "dialogs/modcdl32.h"
#include "dialogs/tacticsfilter.h"
#include "names/filenames.h"
#include "tactics/formation.h"
#include "viewer/pitchview.h"
#include "viewer/tacviewicon.h"
#include "words/reasonwords.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {
constexpr std::int16_t truthValue = -1;
constexpr tactics::CellCode noCell = 0xFF;

// A message box wraps a line only where it may break, and cuts off a long name that has no
// such place at its edge: an invisible break every so often lets the whole path show.
QString wrappable(const QString &path)
{
    constexpr int longestRun = 40;
    QString shown;
    int run = 0;
    for (const QChar c : path) {
        shown += c;
        run = (c == u'/' || c.isSpace()) ? 0 : run + 1;
        if (run >= longestRun && !c.isHighSurrogate()) {
            shown += QChar(0x200B);
            run = 0;
        }
    }
    return shown;
}
} // namespace

Form1::Form1(OpenFilePrompt prompt, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                      // Windows otherwise gives the window a frame to resize it by.
                      | Qt::MSWindowsFixedSizeDialogHint)
    , promptOpenFile(prompt ? std::move(prompt) : OpenFilePrompt(Modcdl32::PromptOpenFile))
    , pitchView(new PitchView(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("KLEBO Brelloc"));
    setWindowIcon(tacviewIcon());
    setCentralWidget(pitchView);

    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuOpen = mnuFile->addAction(tr("&Open Tactic"), this, &Form1::mnuOpenClick);
    returnFocusAfterMenus(menuBar());

    connect(pitchView, &PitchView::zoneClicked, this, &Form1::Label1Click);
    connect(pitchView, &PitchView::zoneMouseMoved, this, &Form1::Label1MouseMove);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Qt's adjustSize() asks the screen, which a platform that found none has not.
    if (screen() == nullptr) {
        layout()->activate();
        return;
    }
    adjustSize();
    centreOnScreen();
}

void Form1::centreOnScreen()
{
    const QScreen *shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    const QRect available = shownOn->availableGeometry();
    QRect frame
        = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), available);
    // On a screen too small for the window, its title bar and menu stay on the screen.
    frame.moveTopLeft({ qMax(frame.left(), available.left()), qMax(frame.top(), available.top()) });
    if (frame.topLeft() != frameGeometry().topLeft()) {
        move(frame.topLeft());
    }
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!framePlaced) {
        windowHandle()->installEventFilter(this);
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager's frame is known only once the window is on the screen: then the
    // window is centred again, frame and all.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && !framePlaced) {
        framePlaced = true;
        windowHandle()->removeEventFilter(this);
        centreOnScreen();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::mnuOpenClick()
{
    // No file stays open while the dialog is up.
    tacticsFile.Close();
    fields.fileLoaded = 0;

    fields.tacticPath = promptOpenFile(this, tacticsFilterList(), tr("Open File"), std::nullopt);
    if (fields.tacticPath.isEmpty()) {
        return;
    }

    // The name as the library takes it, in UTF-8 on each system: the 8-bit code page of
    // Windows would lose names outside it.
    if (const std::error_code error
        = tacticsFile.Open(argumentBytes(fields.tacticPath).toStdString())) {
        showFailure(tr("The file could not be opened:\n%1\n\n%2"), error);
        return;
    }
    fields.fileLoaded = truthValue;
    fields.selectedArea = tactics::centreArea;
    PlacePlayers();
}

void Form1::showFailure(const QString &message, const std::error_code &error)
{
    const FocusReturn focusReturn(this);
    QMessageBox::warning(this, windowTitle(),
                         message.arg(wrappable(fields.tacticPath), reasonText(error)));
}

void Form1::Label1Click(int index)
{
    fields.selectedArea = static_cast<tactics::AreaNumber>(index);
    PlacePlayers();
}

void Form1::Label1MouseMove(int index)
{
    pitchView->moveFrame(pitchView->Label1(index).topLeft());
}

void Form1::closeEvent(QCloseEvent *event)
{
    QueryUnload();
    event->accept();
}

void Form1::QueryUnload()
{
    tacticsFile.Close();
}

void Form1::PlacePlayers()
{
    if (fields.fileLoaded == 0) {
        return;
    }
    std::error_code readFailure;
    for (fields.playerNo = 1; fields.playerNo <= tactics::playerCount; ++fields.playerNo) {
        const int index = fields.playerNo - 1;
        const tactics::PlayerByte read
            = tactics::readPlayerByte(tacticsFile, fields.playerNo, fields.selectedArea);
        fields.recordPos[index] = read.position;
        // A byte the file does not give is kept as a code that names no cell.
        fields.cellCode[index] = read.code.value_or(noCell);
        pitchView->movePlayer(fields.playerNo, markerPlace(read.code));
        if (!read.code && read.reason != tactics::TacticsError::EndOfFile && !readFailure) {
            readFailure = read.reason;
        }
    }
    pitchView->describeFormation(fields.selectedArea, fields.cellCode);
    // The end of the file is no failure; a read that failed is told once for the formation,
    // after every marker has moved.
    if (readFailure) {
        showFailure(tr("The file could not be read:\n%1\n\n%2"), readFailure);
    }
}
