#include "viewer/form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tacview.png")));
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TACVIEW_APP_ID));

    Form1 form;
    form.show();
    return QApplication::exec();
}
