/*
 * Reads tacedit's command line in two stages. Before any window system starts, asksHelpOrVersion
 * scans the raw argv for a help or version flag, and answerHelpOrVersion answers it with only a
 * QCoreApplication and returns the exit status. Once the application object exists,
 * readEditorArguments reads what Qt left: at most one file, or a refusal with status 2 and its
 * reason on standard error. Output to standard output goes through writeAll, and a failed write
 * ends with status 1.
 */
#include "tacedit/editorcommandline.h"

#include "tactics/writeall.h"
#include "words/reasonwords.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

/// The editor's options. The positional argument is the one file to open.
struct EditorCommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
                              QCoreApplication::translate("tacedit",
                                                          "Displays help on commandline "
                                                          "options.") };
    // Has no description: it is hidden and accepted only as another name for --help.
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
        // The options are registered as objects, so isSet later finds them through the same
        // members.
        parser.addOptions({ help, helpAll, version });
        parser.addPositionalArgument(
            QStringLiteral("file"),
            QCoreApplication::translate("tacedit", "A tactics file to open."),
            QStringLiteral("[file]"));
    }
};

/// Writes `text` to standard output; a failed write is told and ends with status 1.
int writeShown(const QString &text)
{
    // Converted to the locale's encoding, as a terminal expects.
    const QByteArray bytes = text.toLocal8Bit();
    // The whole text is handed to writeAll at once; any error it gives is reported on standard
    // error.
    if (const std::error_code error
        = tactics::writeAll(STDOUT_FILENO, std::string_view(bytes.constData(), bytes.size()))) {
        std::fprintf(stderr, "tacedit: %s\n",
                     qUtf8Printable(QCoreApplication::translate("tacedit", "standard output: %1")
                                        .arg(reasonText(error))));
        return editorFailed;
    }
    return editorSucceeded;
}

int refuse(const QString &reason)
{
    // Prefixed with the program's name, as writeShown does for its errors.
    std::fprintf(stderr, "tacedit: %s\n", qUtf8Printable(reason));
    return editorBadUsage;
}

} // namespace

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("tacview"));
    QCoreApplication::setApplicationName(QStringLiteral("tacedit"));
    // The version comes from the TACVIEW_VERSION macro, which must be defined when compiling.
    QCoreApplication::setApplicationVersion(QStringLiteral(TACVIEW_VERSION));
}

bool asksHelpOrVersion(int argc, char *argv[])
{
    // Stops at "--", after which every argument is a file name, so a file called "--help" opens
    // instead. Only exact matches count: a form such as "--help=x" goes on to the full parser.
    for (int index = 1; index < argc && std::strcmp(argv[index], "--") != 0; ++index) {
        for (const char *option : { "-h", "--help", "--help-all", "-v", "--version" }) {
            if (std::strcmp(argv[index], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

int answerHelpOrVersion(int argc, char *argv[])
{
    // A core application needs no display, so help and version answer even where no window can
    // open.
    QCoreApplication core(argc, argv);
    setApplicationNames();
    EditorCommandLine commandLine;
    // A parse that fails is ignored here, since one of the flags matched exactly; the text is
    // written through writeShown so that a failed write gives its status.
    commandLine.parser.parse(QCoreApplication::arguments());
    // When both are given, help wins over version.
    if (commandLine.parser.isSet(commandLine.help)
        || commandLine.parser.isSet(commandLine.helpAll)) {
        return writeShown(commandLine.parser.helpText());
    }
    return writeShown(QStringLiteral("tacedit %1\n").arg(QCoreApplication::applicationVersion()));
}

EditorArguments readEditorArguments(const QStringList &arguments)
{
    EditorCommandLine commandLine;
    // An unknown option or a missing value is refused with the parser's own text and status 2.
    if (!commandLine.parser.parse(arguments)) {
        return { std::nullopt, refuse(commandLine.parser.errorText()) };
    }
    const QStringList files = commandLine.parser.positionalArguments();
    // Two or more files are refused rather than all but one ignored.
    if (files.size() > 1) {
        return { std::nullopt,
                 refuse(QCoreApplication::translate("tacedit",
                                                    "One file at a time: %1 files were given. "
                                                    "Start the editor once for each.")
                            .arg(files.size())) };
    }
    // No refusal: the file, if any, is opened by the caller.
    return { files.isEmpty() ? std::nullopt : std::optional(files.first()), std::nullopt };
}
