#include "display/displaystart.h"
#include "viewer/deferrediconstyle.h"
#include "viewer/form1.h"
#include "viewer/tacviewicon.h"

#include "translations/apptranslations.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

int main(int argc, char *argv[])
{
    const DisplayStart start("tacview", PlatformPreference::x11First, argc, argv);
    QApplication app(argc, argv);
    start.applicationCreated();
    installTranslations(app);
    if (toldDisplayTooShallow(QCoreApplication::translate(
            "main",
            "tacview: the display shows %1 bits per pixel; the viewer needs at least %2"))) {
        return 1;
    }
    // The style the user or the desktop chose, with one icon read later; set before any widget.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(tacviewIcon());
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TACVIEW_APP_ID));

    Form1 form;
    form.show();
    return QApplication::exec();
}
