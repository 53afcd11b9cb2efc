#include "tactics/writeall.h"

#include "tactics/systemerror.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace tactics {

std::error_code writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // Windows' C runtime takes an unsigned count: a larger write goes in parts.
        const auto part = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const auto written = ::write(fd, bytes.data(), part);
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
