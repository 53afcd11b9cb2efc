#include "tests/support/viewerdriver.h"

#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

void openTactic(Form1 &form)
{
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
    QList<ShownMessage> shown;
    // A box runs its own event loop until closed: the timer fires inside it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown.append({ box->text(), box->parentWidget() });
            box->accept();
        }
    });
    closer.start(5);
    action();
    return shown;
}
