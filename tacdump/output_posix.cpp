/*
 * POSIX side of outputsystem and outputIdentity: standard output and devices are written with
 * writeAll on a descriptor, and every close is checked, so a failure that the system reports only
 * at close still reaches the caller. Paths are sorted with stat, which follows symbolic links.
 */
#include "tacdump/output.h"
#include "tacdump/outputsystem.h"

#include "tactics/systemerror.h"
#include "tactics/writeall.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tactics::lastSystemError;

std::error_code closeChecked(int fd)
{
    // Linux releases the descriptor even when close fails; it must not be closed again.
    return ::close(fd) == 0 || errno == EINTR ? std::error_code() : lastSystemError();
}

} // namespace

namespace outputsystem {

std::error_code writeStandardOutput(const char *data, qsizetype size)
{
    return tactics::writeAll(STDOUT_FILENO, std::string_view(data, static_cast<std::size_t>(size)));
}

std::error_code closeStandardOutput()
{
    // Closing descriptor 1 itself is where a late write failure is reported;
    // StandardOutput::finish calls this last.
    return closeChecked(STDOUT_FILENO);
}

Target targetAt(const QByteArray &path)
{
    struct stat status
    {
    };
    // A name that stat cannot follow, such as one not yet created, counts as a file, so the
    // replacing write creates it; a symbolic link is judged by what it leads to.
    if (::stat(path.constData(), &status) != 0 || S_ISREG(status.st_mode)) {
        return Target::file;
    }
    // Anything neither regular nor a directory, such as a character device, a FIFO or a socket, is
    // written in place.
    return S_ISDIR(status.st_mode) ? Target::directory : Target::device;
}

/// A device or a FIFO: opened as it is, never created or truncated.
std::error_code writeInPlace(const QByteArray &path, const QByteArray &bytes)
{
    // Without O_CREAT or O_TRUNC, a device that has vanished since targetAt makes the open fail
    // rather than a new file appear.
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return lastSystemError();
    }
    std::error_code error = tactics::writeAll(
        fd, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // The descriptor is closed either way; a write error is returned ahead of a close error.
    if (const std::error_code closing = closeChecked(fd); !error) {
        error = closing;
    }
    return error;
}

} // namespace outputsystem

std::optional<tactics::TacticsFile::Identity> outputIdentity(const QByteArray &path)
{
    struct stat status
    {
    };
    // "-" asks about the descriptor already open as standard output, which may be a redirected
    // file; st_dev and st_ino together identify it.
    const int found
        = path == "-" ? ::fstat(STDOUT_FILENO, &status) : ::stat(path.constData(), &status);
    if (found != 0) {
        return std::nullopt;
    }
    return tactics::TacticsFile::Identity { static_cast<std::uint64_t>(status.st_dev),
                                            static_cast<std::uint64_t>(status.st_ino) };
}
