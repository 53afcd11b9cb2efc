/*
 * Helpers for viewer tests that build tactics bytes from a per-player, per-area code, write them
 * to a temporary folder, stand in for the open dialog, drive the form's menu and pitch, catch a
 * message box's text and collect repainted regions. In a typical session a fixture is written, its
 * path is queued in a FakePrompt whose prompt() is handed to the form, and then the tactic is
 * opened and areas are clicked.
 */
#include "tests/viewer/viewerfixtures.h"

#include "viewer/pitchview.h"

#include "tactics/formation.h"
#include "tactics/pitchgeometry.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

tactics::CellCode fixtureCode(int player, int area)
{
    // The player number minus one fills the high nibble and the area modulo 16 the low one; for
    // example, player 3 in area 18 gives (2 << 4) | 2 = 0x22.
    return static_cast<tactics::CellCode>(((player - 1) << 4) | (area % 16));
}

QPoint markerOrigin(tactics::CellCode code)
{
    const auto origin = tactics::MarkerOrigin(code);
    // The result of MarkerOrigin is dereferenced without a check, so only codes that name a cell
    // may be passed.
    return { origin->x, origin->y };
}

QByteArray tacticsBytes(int size, const std::function<int(int, int)> &code)
{
    // Bytes that no player and area reach stay zero.
    QByteArray bytes(size, '\0');
    for (int player = 1; player <= 10; ++player) {
        for (int area = 1; area <= 35; ++area) {
            // PlayerBytePos counts from one, hence the minus one; positions at or past size are
            // skipped, so a smaller size gives a shorter file holding only the bytes it reaches.
            const int offset = tactics::PlayerBytePos(player, area) - 1;
            if (offset < size) {
                bytes[offset] = static_cast<char>(code(player, area));
            }
        }
    }
    return bytes;
}

QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    // A short write fails the same way as a failed open, and qFatal ends the run instead of
    // handing back a path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(file.fileName()));
    }
    return file.fileName();
}

OpenFilePrompt FakePrompt::prompt()
{
    // The lambda captures this, so the FakePrompt must outlive whatever holds the returned prompt.
    return [this](QWidget *owner, const QString &filterList, const std::optional<QString> &title,
                  const std::optional<QString> &defaultExt) {
        calls.append({ owner, filterList, title, defaultExt });
        // Once the queue is empty, each further call returns an empty string, as a cancelled
        // dialog does.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
}

void openTactic(Form1 &form)
{
    // Triggers the first action of the first menu in the menu bar, so it relies on that order.
    form.menuBar()->actions().at(0)->menu()->actions().at(0)->trigger();
}

void clickArea(Form1 &form, int area)
{
    QTest::mouseClick(form.pitch(), Qt::LeftButton, {}, form.pitch()->Label1(area).center());
}

QString messageShownBy(const std::function<void()> &action)
{
    QString text;
    // A zero-delay timer runs from the event loop, which a modal box's own loop spins while
    // action() is still blocked, so the box can be read and accepted; if no box is up then, text
    // stays empty.
    QTimer::singleShot(0, [&text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    action();
    return text;
}

PaintRecorder::PaintRecorder(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool PaintRecorder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        painted += static_cast<QPaintEvent *>(event)->region();
    }
    // Returning false lets the widget paint as usual; regions add up across paint events.
    return false;
}
