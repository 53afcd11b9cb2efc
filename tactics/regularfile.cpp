#include "tactics/regularfile.h"

#include "tactics/tacticsfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tactics {

std::error_code openRegularFile(const std::string &path, int &fd)
{
    // Non-blocking, so that a FIFO with no writer cannot hang the open; it is refused below.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0) {
        return { errno, std::generic_category() };
    }
    struct stat status
    {
    };
    if (::fstat(opened, &status) != 0) {
        const std::error_code error(errno, std::generic_category());
        ::close(opened);
        return error;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(opened);
        if (S_ISDIR(status.st_mode)) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        return TacticsError::NotRegularFile;
    }
    fd = opened;
    return {};
}

} // namespace tactics
