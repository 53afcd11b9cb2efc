#include "viewer/form1.h"
#include "viewer/platformchoice.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    const QByteArray platform = choosePlatform(DisplayEnvironment::current());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
    QApplication app(argc, argv);
    if (!platform.isEmpty()) {
        // The choice was ours, not the user's: it is not handed on to other programs.
        qunsetenv("QT_QPA_PLATFORM");
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tacview.png")));
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TACVIEW_APP_ID));

    Form1 form;
    form.show();
    return QApplication::exec();
}
