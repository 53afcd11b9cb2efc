#include "tactics/standarddescriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tactics {

void holdStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            // The lowest free descriptor is this one.
            ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
}

} // namespace tactics
