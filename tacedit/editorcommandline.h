#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The exit statuses of the editor's command line.
enum EditorExitStatus {
    editorSucceeded = 0,
    editorFailed = 1,
    editorBadUsage = 2,
};

/// The names the application's settings and messages go by.
void setApplicationNames();

/// Whether --help or --version is asked for: they are answered without a display.
bool asksHelpOrVersion(int argc, char *argv[]);

/// Answers --help and --version before any window system; the exit status.
int answerHelpOrVersion(int argc, char *argv[]);

/// What the rest of the command line asks for, once the application object exists.
struct EditorArguments
{
    /// The one file to open, if any.
    std::optional<QString> file;
    /// The exit status of a command line that was refused, with the reason on standard error.
    std::optional<int> refused;
};

/// Reads the arguments that Qt left, whose names keep their bytes.
EditorArguments readEditorArguments(const QStringList &arguments);
