/*
 * Runs a command on POSIX with fork and execve. The argument vector and environment are built as
 * byte strings before the fork, so that after it the child only redirects descriptors, changes
 * folder, sets its limit and user, and executes. Standard error is always a pipe. Standard output
 * is a pipe, a file, the write end of a pipe whose reader is gone, or closed. The parent closes
 * its copies of the write ends, reads both pipes with poll until end of file, then reaps the child
 * and turns its wait status into Finished's status. A command with a user runs a copy of the
 * program from a temporary folder that anyone may read.
 */
#include "tests/tacdump/commandrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The test's own environment, which environmentFor copies before applying the command's changes.
extern char **environ;

namespace {

// Applies the changes in order: each one first erases every entry that starts with "name=", then
// appends the new value if there is one. For example, {"DISPLAY", nothing} drops "DISPLAY=:0" and
// adds nothing, while {"QT_QPA_PLATFORM", "xcb"} replaces any earlier value with one at the end. A
// later change to the same name wins, because its erase runs after the earlier push.
std::vector<QByteArray> environmentFor(const Command &command)
{
    std::vector<QByteArray> variables;
    for (char **variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    for (const auto &change : command.environment) {
        const QByteArray &name = change.first;
        const std::optional<QByteArray> &value = change.second;
        std::erase_if(variables,
                      [&](const QByteArray &variable) { return variable.startsWith(name + '='); });
        if (value) {
            variables.push_back(name + '=' + *value);
        }
    }
    return variables;
}

// Returns pointers into the strings' own buffers, ended by the null that execve needs. The strings
// vector must stay alive and unchanged until execve, or the pointers dangle.
std::vector<char *> pointers(std::vector<QByteArray> &strings)
{
    std::vector<char *> list;
    for (QByteArray &string : strings) {
        list.push_back(string.data());
    }
    list.push_back(nullptr);
    return list;
}

/// Reads both pipes to their ends.
void drain(int outFd, int errFd, Finished &finished)
{
    // outFd is -1 when standard output is not captured, because outPipe then stays {-1, -1}; only
    // the error pipe is polled.
    std::vector<pollfd> open;
    if (outFd >= 0) {
        open.push_back({ outFd, POLLIN, 0 });
    }
    open.push_back({ errFd, POLLIN, 0 });
    while (!open.empty()) {
        // Waits without a timeout. EINTR retries the poll; any other failure ends the test.
        if (::poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            qFatal("poll failed");
        }
        for (auto each = open.begin(); each != open.end();) {
            // End of file also shows up in revents (POLLHUP), and the read below then returns 0.
            if (each->revents == 0) {
                ++each;
                continue;
            }
            // At most 64 KiB per ready descriptor in each round, so larger output takes several
            // poll rounds.
            char chunk[65536];
            const ssize_t got = ::read(each->fd, chunk, sizeof chunk);
            // The read's bytes go to out or err depending on which descriptor it was.
            if (got > 0) {
                (each->fd == outFd ? finished.out : finished.err).append(chunk, got);
                ++each;
            } else if (got < 0 && errno == EINTR) {
                ++each;
            } else {
                ::close(each->fd);
                // End of file (0) or a real error closes the descriptor. erase returns the next
                // element, so the loop does not advance again.
                each = open.erase(each);
            }
        }
    }
}

} // namespace

Finished runCommand(const Command &command)
{
    // Another user may not reach the program where it was built (under a home folder of mode
    // 700, as root's is): that user runs a copy that anyone may read.
    std::optional<QTemporaryDir> reachable;
    // Replaced by the copy's path when a user is set; argv[0] and the execve path both use it.
    QByteArray program = command.program;
    if (command.user) {
        // The temporary folder lives until runCommand returns, which is after waitpid, so the copy
        // exists for as long as the child runs.
        reachable.emplace(QDir::tempPath() + QStringLiteral("/commandrun-XXXXXX"));
        const QString copy = reachable->filePath(QFileInfo(QFile::decodeName(program)).fileName());
        // Both the folder and the copy are made 0755 so that the other user can enter the folder
        // and execute the copy. Any failed step ends the test.
        if (!reachable->isValid() || !QFile::copy(QFile::decodeName(program), copy)
            || ::chmod(QFile::encodeName(reachable->path()).constData(), 0755) != 0
            || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0) {
            qFatal("cannot copy %s where another user may run it", program.constData());
        }
        program = QFile::encodeName(copy);
    }
    // argv[0] is the program path itself, followed by the arguments byte for byte.
    std::vector<QByteArray> argumentStrings { program };
    argumentStrings.insert(argumentStrings.end(), command.arguments.begin(),
                           command.arguments.end());
    // argumentStrings and variables outlive the child's use of argv and envp, because the pointers
    // refer to them.
    std::vector<char *> argv = pointers(argumentStrings);
    std::vector<QByteArray> variables = environmentFor(command);
    std::vector<char *> envp = pointers(variables);

    int outPipe[2] = { -1, -1 };
    int errPipe[2] = { -1, -1 };
    // O_CLOEXEC keeps the pipes out of the executed program; dup2 clears that flag on descriptors
    // 1 and 2 only. The output pipe is needed only when output is captured, while the error pipe
    // is always made.
    if ((command.output == Command::Output::captured && ::pipe2(outPipe, O_CLOEXEC) != 0)
        || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        qFatal("cannot make pipes");
    }
    int outFile = -1;
    if (command.output == Command::Output::brokenPipe) {
        // The read end is closed at once, so the program's writes to standard output raise SIGPIPE
        // or fail with EPIPE.
        int reader[2] = { -1, -1 };
        if (::pipe2(reader, O_CLOEXEC) != 0) {
            qFatal("cannot make a pipe");
        }
        ::close(reader[0]);
        outFile = reader[1];
    }
    if (command.output == Command::Output::file) {
        // No O_TRUNC: an existing file, such as the input itself, is written over from its start
        // rather than emptied first; a device like /dev/full opens as it is.
        outFile = ::open(command.outputFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (outFile < 0) {
            qFatal("cannot open %s", command.outputFile.constData());
        }
    }

    // Forked only after every allocation, so the child needs no allocator.
    const pid_t child = ::fork();
    if (child < 0) {
        qFatal("cannot fork");
    }
    if (child == 0) {
        // Only calls that are safe after fork from here on.
        if (command.output == Command::Output::captured) {
            ::dup2(outPipe[1], STDOUT_FILENO);
        } else if (command.output == Command::Output::file
                   || command.output == Command::Output::brokenPipe) {
            ::dup2(outFile, STDOUT_FILENO);
        } else {
            ::close(STDOUT_FILENO);
        }
        ::dup2(errPipe[1], STDERR_FILENO);
        // A folder that cannot be entered exits with 127, the same status as a failed execve.
        if (!command.workingDirectory.isEmpty() && ::chdir(command.workingDirectory) != 0) {
            ::_exit(127);
        }
        // As a shell starts a command: whatever the test does with SIGPIPE is not handed on.
        ::signal(SIGPIPE, SIG_DFL);
        if (command.fileSizeLimit) {
            // Soft and hard limits are both set to the same value. With 100, a write past byte 100
            // fails with EFBIG, because SIGXFSZ is ignored.
            const rlim_t limit = static_cast<rlim_t>(*command.fileSizeLimit);
            const rlimit fileSize { limit, limit };
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
            ::signal(SIGXFSZ, SIG_IGN);
        }
        // The order is setgroups, setgid, setuid: once the user id is dropped, the process could
        // no longer change its groups. Any failure exits with 126.
        if (command.user
            && (::setgroups(0, nullptr) != 0 || ::setgid(*command.user) != 0
                || ::setuid(*command.user) != 0)) {
            ::_exit(126);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    // The child holds its own copy; the parent's is no longer needed.
    if (outFile >= 0) {
        ::close(outFile);
    }
    // The parent must close its write ends, or drain would never see end of file, since the parent
    // itself would still hold a writer.
    if (outPipe[1] >= 0) {
        ::close(outPipe[1]);
    }
    ::close(errPipe[1]);
    Finished finished;
    // Draining comes before waiting: a child blocked on a full pipe would never exit if the parent
    // waited first.
    drain(outPipe[0], errPipe[0], finished);
    int status = 0;
    // Retried on EINTR; any other failure ends the test.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            qFatal("waitpid failed");
        }
    }
    // Example: exit(1) gives 1, and death by SIGPIPE (signal 13) gives 141.
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finished;
}
