#include "tacedit/editorwindow.h"

#include "translations/apptranslations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <csignal>

int main(int argc, char *argv[])
{
    // Writing past a file size limit then fails like any other write, and is reported, rather
    // than ending the program with the user's edits.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argc, argv);
    installTranslations(app);
    QApplication::setOrganizationName(QStringLiteral("tacview"));
    QApplication::setApplicationName(QStringLiteral("tacedit"));
    QApplication::setApplicationVersion(QStringLiteral(TACVIEW_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tacview.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral(TACEDIT_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Make and change football tactics files."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("main", "A tactics file to open."),
                                 QCoreApplication::translate("main", "[file]"));
    parser.process(app);

    EditorWindow window;
    window.show();
    if (!parser.positionalArguments().isEmpty()) {
        window.openFile(parser.positionalArguments().first());
    }
    return QApplication::exec();
}
