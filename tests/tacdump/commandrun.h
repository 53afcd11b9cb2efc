#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

/// How a command is started: its arguments as bytes, where its standard output goes, and
/// what of its environment and limits differs from the test's. Each system's way lives in its
/// own source file; on Windows, where names and arguments are UTF-16, the bytes are UTF-8, and
/// a closed or broken standard output, limits and users are Linux's only.
struct Command
{
    QByteArray program;
    QList<QByteArray> arguments;
    /// Where the program starts; the test's own folder when empty.
    QByteArray workingDirectory;
    enum class Output {
        captured,
        /// Closed before the program starts.
        closed,
        /// Opened for writing without truncation (a device), or created.
        file,
        /// A pipe whose reading end is already closed.
        brokenPipe,
    } output
        = Output::captured;
    QByteArray outputFile;
    /// Variables set (a value) or removed (nothing).
    QList<std::pair<QByteArray, std::optional<QByteArray>>> environment;
    /// Largest file size the program may write (RLIMIT_FSIZE), with SIGXFSZ ignored so that
    /// a write beyond it fails with EFBIG as a full disc fails with ENOSPC.
    std::optional<long> fileSizeLimit;
    /// Runs as this user, and as the group of the same number, with no other groups; needs
    /// root.
    std::optional<unsigned> user;
};

struct Finished
{
    /// The exit status, or 128 + the signal that ended the program.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs the command to its end; the arguments reach it exactly as given, byte for byte.
Finished runCommand(const Command &command);
