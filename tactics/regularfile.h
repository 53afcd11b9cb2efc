#pragma once

#include <string>
#include <system_error>

namespace tactics {

/// Opens `path` (local 8-bit encoding) read-only and sets `fd` if it names a regular file.
/// Anything else (nothing there, a directory, a FIFO, a device) fails at once, leaving `fd`
/// alone, and the error says why in words a user can read.
std::error_code openRegularFile(const std::string &path, int &fd);

} // namespace tactics
