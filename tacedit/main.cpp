#include "display/displaydepth.h"
#include "names/programarguments.h"
#include "tacedit/editorwindow.h"
#include "tactics/standardstreams.h"
#include "tactics/systemerror.h"

#include "translations/apptranslations.h"
#include "words/reasonwords.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

enum ExitStatus {
    succeeded = 0,
    failed = 1,
    badUsage = 2,
};

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("tacview"));
    QCoreApplication::setApplicationName(QStringLiteral("tacedit"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TACVIEW_VERSION));
}

/// The editor's options. The positional argument is the one file to open.
struct EditorCommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
                              QCoreApplication::translate("tacedit",
                                                          "Displays help on commandline "
                                                          "options.") };
    QCommandLineOption helpAll { QStringLiteral("help-all") };
    QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") },
                                 QCoreApplication::translate("tacedit",
                                                             "Displays version information.") };

    EditorCommandLine()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("tacedit", "Make and change football tactics files."));
        // The editor shows none of Qt's options: --help-all is the same as --help.
        helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({ help, helpAll, version });
        parser.addPositionalArgument(
            QStringLiteral("file"),
            QCoreApplication::translate("tacedit", "A tactics file to open."),
            QStringLiteral("[file]"));
    }
};

/// Whether --help or --version is asked for: they are answered without a display.
bool asksHelpOrVersion(int argc, char *argv[])
{
    for (int index = 1; index < argc && std::strcmp(argv[index], "--") != 0; ++index) {
        for (const char *option : { "-h", "--help", "--help-all", "-v", "--version" }) {
            if (std::strcmp(argv[index], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

/// Writes `text` to standard output; a failed write is told and ends with status 1.
int writeShown(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t more = ::write(STDOUT_FILENO, bytes.constData() + done,
                                     static_cast<size_t>(bytes.size() - done));
        written = more > 0 || (more < 0 && errno == EINTR);
        done += std::max<ssize_t>(more, 0);
    }
    if (!written) {
        std::fprintf(stderr, "tacedit: %s\n",
                     qUtf8Printable(QCoreApplication::translate("tacedit", "standard output: %1")
                                        .arg(reasonText(tactics::lastSystemError()))));
        return failed;
    }
    return succeeded;
}

/// Answers --help and --version, or refuses a wrong command line, before any window system.
int answerWithoutDisplay(int argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    setApplicationNames();
    EditorCommandLine commandLine;
    commandLine.parser.parse(QCoreApplication::arguments());
    if (commandLine.parser.isSet(commandLine.help)
        || commandLine.parser.isSet(commandLine.helpAll)) {
        return writeShown(commandLine.parser.helpText());
    }
    return writeShown(QStringLiteral("tacedit %1\n").arg(QCoreApplication::applicationVersion()));
}

} // namespace

int main(int argc, char *argv[])
{
    tactics::setUpStandardStreams();

    if (asksHelpOrVersion(argc, argv)) {
        return answerWithoutDisplay(argc, argv);
    }

    QApplication app(argc, argv);
    installTranslations(app);
    setApplicationNames();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tacedit.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral(TACEDIT_APP_ID));

    // Qt has taken its own options out of argv; what is left keeps the names' bytes.
    const QStringList arguments = programArguments(argc, argv);
    EditorCommandLine commandLine;
    if (!commandLine.parser.parse(arguments)) {
        std::fprintf(stderr, "tacedit: %s\n", qUtf8Printable(commandLine.parser.errorText()));
        return badUsage;
    }
    const QStringList files = commandLine.parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "tacedit: %s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "tacedit",
                                        "One file at a time: %1 files were given. Start the "
                                        "editor once for each.")
                                        .arg(files.size())));
        return badUsage;
    }
    if (const std::optional<int> depth = tooShallowDisplayDepth()) {
        std::fprintf(stderr, "tacedit: %s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "tacedit",
                                        "The display shows %1 bits per pixel; the editor needs "
                                        "at least %2.")
                                        .arg(*depth)
                                        .arg(leastDisplayDepth)));
        return failed;
    }

    EditorWindow window;
    window.show();
    if (!files.isEmpty()) {
        window.openFile(files.first());
    }
    return QApplication::exec();
}
