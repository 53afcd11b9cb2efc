/*
 * Writes every byte by calling write in a loop, dropping what each call wrote and retrying a call
 * that a signal interrupted; any other failure stops with the system's reason.
 */
#include "tactics/writeall.h"

#include "tactics/systemerror.h"

#include <cerrno>
#include <unistd.h>

namespace tactics {

std::error_code writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastSystemError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

} // namespace tactics
