// The floor for tacview's start-up and memory: a window with the same menu and the same
// fixed client size, built on the same toolkit, that shows nothing of its own. Like tacview it
// has the menu bar's extension icon read only when drawn; with --plain it keeps Qt's style as
// it is, which reads that icon, and loads the image-format plugins, as the menu bar is made.

#include "tactics/pitchgeometry.h"
#include "viewer/deferrediconstyle.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!QApplication::arguments().contains(QStringLiteral("--plain"))) {
        QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
    }

    QMainWindow window(nullptr,
                       Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto *client = new QWidget(&window);
    client->setFixedSize(tactics::pitchWidth, tactics::pitchHeight);
    window.setCentralWidget(client);
    window.menuBar()->addMenu(QObject::tr("&File"))->addAction(QObject::tr("&Open Tactic"));
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    window.show();
    return QApplication::exec();
}
