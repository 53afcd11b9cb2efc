#include "tactics/regularfile.h"

#include "tactics/systemerror.h"
#include "tactics/tacticsfile.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tactics {

namespace {

std::error_code notRegularFile(const struct stat &status)
{
    if (S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    return TacticsError::NotRegularFile;
}

/// Opens `path` read-only and sets `fd` and `openedStatus` if it names a regular file; anything
/// else fails at once, leaving them alone.
std::error_code openRegularFile(const std::string &path, int &fd, struct stat &openedStatus)
{
    // Opening a FIFO would release a writer waiting on it, so the type is looked at first.
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0) {
        return lastSystemError();
    }
    if (!S_ISREG(status.st_mode)) {
        return notRegularFile(status);
    }
    // Non-blocking, so that a FIFO swapped in since cannot hang the open; it is refused below.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0) {
        return lastSystemError();
    }
    if (::fstat(opened, &status) != 0) {
        const std::error_code error = lastSystemError();
        ::close(opened);
        return error;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(opened);
        return notRegularFile(status);
    }
    fd = opened;
    openedStatus = status;
    return {};
}

} // namespace

std::error_code RegularFile::open(const std::string &path)
{
    close();
    int fd = -1;
    struct stat status
    {
    };
    if (const std::error_code error = openRegularFile(path, fd, status)) {
        return error;
    }
    handle = fd;
    openedIdentity
        = { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino) };
    return {};
}

std::uint64_t RegularFile::largestOffset()
{
    return static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
}

std::error_code RegularFile::readOpenFileAt(std::uint64_t offset, unsigned char *buffer,
                                            std::size_t size, std::size_t &got) const
{
    ssize_t read = 0;
    do {
        read = ::pread(static_cast<int>(handle), buffer, size, static_cast<off_t>(offset));
    } while (read < 0 && errno == EINTR);
    if (read < 0) {
        return lastSystemError();
    }
    got = static_cast<std::size_t>(read);
    return {};
}

void RegularFile::close()
{
    if (isOpen()) {
        ::close(static_cast<int>(std::exchange(handle, closedHandle)));
    }
    openedIdentity = {};
}

} // namespace tactics
