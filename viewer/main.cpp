#include "display/displaydepth.h"
#include "viewer/deferrediconstyle.h"
#include "viewer/form1.h"
#include "viewer/platformchoice.h"
#include "viewer/tacviewicon.h"

#include "translations/apptranslations.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <cstdio>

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
    installTranslations(app);
    if (const std::optional<int> depth = tooShallowDisplayDepth()) {
        const QString message
            = QCoreApplication::translate(
                  "main",
                  "tacview: the display shows %1 bits per pixel; the viewer needs at least %2")
                  .arg(*depth)
                  .arg(leastDisplayDepth);
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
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
