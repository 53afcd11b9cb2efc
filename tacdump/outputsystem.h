#pragma once

#include <QByteArray>

#include <system_error>

// What output.cpp needs of the system, one source file per system.

namespace outputsystem {

/// Writes all of `size` bytes to standard output, as they are; the system's reason when a
/// write fails.
std::error_code writeStandardOutput(const char *data, qsizetype size);

/// Closes standard output, which may tell of a write that failed late.
std::error_code closeStandardOutput();

/// What a name leads to, as far as where a picture goes is concerned.
enum class Target {
    /// A regular file, or nothing yet: the picture replaces it whole.
    file,
    directory,
    /// A device or a pipe: written in place, never replaced.
    device,
};
Target targetAt(const QByteArray &path);

/// Writes `bytes` into the device or pipe at `path`, which is neither created nor truncated.
std::error_code writeInPlace(const QByteArray &path, const QByteArray &bytes);

} // namespace outputsystem
