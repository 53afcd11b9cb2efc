/*
 * Drives the viewer's main form as a user would, through its menu and mouse clicks on ball areas,
 * and catches the message boxes an action brings up. messagesShownBy opens an ExpectedDialogs
 * scope so the guard lets the boxes through, then records and accepts each one from a timer.
 */
#include "tests/support/viewerdriver.h"

#include "tests/support/modalguard.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

void openTactic(Form1 &form)
{
    // The first action of the first menu: reordering the menus changes what this triggers.
    form.menuBar()->actions().at(0)->menu()->actions().at(0)->trigger();
}

void clickArea(Form1 &form, int area)
{
    QTest::mouseClick(form.pitch(), Qt::LeftButton, {}, form.pitch()->Label1(area).center());
}

ShownMessage messageShownBy(const std::function<void()> &action)
{
    return messagesShownBy(action).value(0);
}

QList<ShownMessage> messagesShownBy(const std::function<void()> &action)
{
    const ExpectedDialogs expected;
    QList<ShownMessage> shown;
    // A box runs its own event loop until closed: the timer fires inside it.
    QTimer closer;
    // Every 5 ms the active modal message box, if any, is recorded with whether its text, wrapped
    // to the label's width, needs more room than the label has, and is then accepted.
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            const QRect room = label->contentsRect();
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
            QString text = box->text();
            text.remove(QChar(0x200B));
            shown.append({ text, box->parentWidget(), box->frameGeometry(),
                           box->screen()->availableGeometry(),
                           needed.width() > room.width() || needed.height() > room.height() });
            box->accept();
        }
    });
    closer.start(5);
    action();
    return shown;
}
