// The floor for tacview's start-up and memory: a window with the same menu and the same
// fixed client size, built on the same toolkit, that shows nothing of its own.

#include "tactics/pitchgeometry.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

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
