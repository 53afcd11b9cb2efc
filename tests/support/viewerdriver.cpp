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
    ShownMessage shown;
    QTimer::singleShot(0, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = { box->text(), box->parentWidget() };
            box->accept();
        }
    });
    action();
    return shown;
}
