#include "tactics/regularfile.h"

#include "tactics/systemerror.h"
#include "tactics/tacticsfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tactics {

namespace {

std::error_code notRegularFile(const struct stat &status)
{
    if (S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    return TacticsError::NotRegularFile;
}

} // namespace

std::error_code openRegularFile(const std::string &path, int &fd, struct stat *openedStatus)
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
    if (openedStatus) {
        *openedStatus = status;
    }
    return {};
}

} // namespace tactics
