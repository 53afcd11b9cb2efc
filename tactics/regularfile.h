#pragma once

#include <string>
#include <system_error>

struct stat;

namespace tactics {

/// Opens `path` (local 8-bit encoding) read-only and sets `fd` if it names a regular file.
/// Anything else (nothing there, a directory, a FIFO, a device) fails at once, leaving `fd`
/// alone, and the error says why in words a user can read. `status`, when given, receives what
/// the open file is.
std::error_code openRegularFile(const std::string &path, int &fd, struct stat *status = nullptr);

} // namespace tactics
