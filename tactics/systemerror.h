#pragma once

#include <cerrno>
#include <system_error>

namespace tactics {

/// What the last failed system call left in errno, as an error code.
inline std::error_code lastSystemError()
{
    return { errno, std::generic_category() };
}

} // namespace tactics
