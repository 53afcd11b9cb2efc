#include "viewer/form1.h"

#include "dialogs/modcdl32.h"
#include "tactics/formation.h"
#include "viewer/pitchview.h"

#include <QCloseEvent>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {
constexpr tactics::AreaNumber centreArea = 18;
constexpr std::int16_t truthValue = -1;
constexpr tactics::CellCode noCell = 0xFF;
} // namespace

Form1::Form1(OpenFilePrompt prompt, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , promptOpenFile(prompt ? std::move(prompt) : OpenFilePrompt(Modcdl32::PromptOpenFile))
    , pitchView(new PitchView(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("KLEBO Brelloc"));
    setWindowIcon(QIcon(QStringLiteral(":/tacview.png")));
    setCentralWidget(pitchView);

    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuOpen = mnuFile->addAction(tr("&Open Tactic"), this, &Form1::mnuOpenClick);

    connect(pitchView, &PitchView::zoneClicked, this, &Form1::Label1Click);
    connect(pitchView, &PitchView::zoneMouseMoved, this, &Form1::Label1MouseMove);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen();
}

void Form1::centreOnScreen()
{
    adjustSize();
    const QRect available = screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available));
}

void Form1::mnuOpenClick()
{
    // No file stays open while the dialog is up.
    tacticsFile.Close();
    fields.fileLoaded = 0;

    const QString filterList
        = QStringLiteral("ZUNK Tsctics Files(*.tac)") + QChar(0) + QStringLiteral("*.TAC");
    fields.tacticPath = promptOpenFile(this, filterList, QStringLiteral("Open File"), std::nullopt);
    if (fields.tacticPath.isEmpty()) {
        return;
    }

    if (const std::error_code error
        = tacticsFile.Open(QFile::encodeName(fields.tacticPath).toStdString())) {
        showOpenFailure(error);
        return;
    }
    fields.fileLoaded = truthValue;
    fields.selectedArea = centreArea;
    PlacePlayers();
}

void Form1::showOpenFailure(const std::error_code &error)
{
    QMessageBox::warning(this, windowTitle(),
                         tr("The file could not be opened:\n%1\n\n%2")
                             .arg(fields.tacticPath, QString::fromLocal8Bit(error.message())));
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
    for (fields.playerNo = 1; fields.playerNo <= tactics::playerCount; ++fields.playerNo) {
        const int index = fields.playerNo - 1;
        const tactics::PlayerByte read
            = tactics::readPlayerByte(tacticsFile, fields.playerNo, fields.selectedArea);
        fields.recordPos[index] = read.position;
        // A byte the file does not give is kept as a code that names no cell.
        fields.cellCode[index] = read.code.value_or(noCell);
        pitchView->movePlayer(fields.playerNo, markerPlace(read.code));
    }
}
