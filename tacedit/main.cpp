/*
 * Starts the tactic editor: it answers a request for help or the version before any display is set
 * up, then starts the display and the Qt application, installs translations and names, reads the
 * remaining arguments, and shows one window, opening the file named when there is one.
 */
#include "display/displaystart.h"
#include "names/programarguments.h"
#include "tacedit/editorcommandline.h"
#include "tacedit/editorwindow.h"
#include "tactics/standardstreams.h"

#include "translations/apptranslations.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    tactics::setUpStandardStreams();
    // Answered before QApplication is made, so help and the version work where no display can be
    // opened.
    if (asksHelpOrVersion(argc, argv)) {
        return answerHelpOrVersion(argc, argv);
    }
    const DisplayStart start("tacedit", PlatformPreference::qtDefault, argc, argv);
    QApplication app(argc, argv);
    start.applicationCreated();
    installTranslations(app);
    setApplicationNames();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tacedit.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral(TACEDIT_APP_ID));
    // Qt has taken its own options out of argv; what is left keeps the names' bytes.
    const EditorArguments arguments = readEditorArguments(programArguments(argc, argv));
    // A refused command line ends the program with the status it carries, before any window is
    // made.
    if (arguments.refused) {
        return *arguments.refused;
    }
    // When the display has too few bits per pixel the message is told and the editor exits with
    // editorFailed.
    if (toldDisplayTooShallow(QStringLiteral("tacedit: ")
                              + QCoreApplication::translate(
                                  "tacedit",
                                  "The display shows %1 bits per pixel; the editor needs at "
                                  "least %2."))) {
        return editorFailed;
    }
    EditorWindow window;
    window.fitToScreen();
    window.show();
    // The file is opened only after the window is sized and shown.
    if (arguments.file) {
        window.openFile(*arguments.file);
    }
    return QApplication::exec();
}
