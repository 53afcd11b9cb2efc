#include "tests/dialogs/dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

DialogDriver::DialogDriver(Action action)
    : DialogDriver(QList<Action> { std::move(action) })
{
}

DialogDriver::DialogDriver(QList<Action> actions)
    : actions(std::move(actions))
{
    QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
    timer.start(10);
}

void DialogDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        asked = true;
        questionText = box->text();
        if (QAbstractButton *no = box->button(QMessageBox::No)) {
            no->click();
        } else {
            box->reject();
        }
        return;
    }
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog || running) {
        return;
    }
    if (done) {
        dialog->reject();
        return;
    }
    // Run from the event loop, not from this timer's slot: Qt holds a timer back while its slot
    // runs, and the action may open a question box that this timer has to answer.
    running = true;
    QTimer::singleShot(0, &timer, [this, dialog] {
        actions[next++](dialog);
        running = false;
        done = next == actions.size();
    });
}
