#pragma once

#include <string_view>
#include <system_error>

namespace tactics {

/// Writes all of `bytes` to the descriptor `fd`, again where the system wrote only a part or a
/// signal cut a write short; the system's reason when a write fails.
std::error_code writeAll(int fd, std::string_view bytes);

} // namespace tactics
