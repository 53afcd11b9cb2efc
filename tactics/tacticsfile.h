#pragma once

#include "tactics/types.h"

#include <optional>
#include <string>
#include <system_error>

namespace tactics {

/// The one open tactics file, read a byte at a time by 1-based position.
/// Keeps no copy of the file: every read goes to the file as it is at that moment.
/// It and its Open, ReadByteAt and Close keep the names they have always had.
class TacticsFile
{
public:
    TacticsFile() = default;
    ~TacticsFile();
    TacticsFile(const TacticsFile &) = delete;
    TacticsFile &operator=(const TacticsFile &) = delete;
    TacticsFile(TacticsFile &&other) noexcept;
    TacticsFile &operator=(TacticsFile &&other) noexcept;

    /// Opens a regular file for reading; the path is in the local 8-bit encoding.
    /// Anything else (nothing there, a directory, a FIFO, a device) fails at once,
    /// and the error says why in words a user can read.
    std::error_code Open(const std::string &path);

    /// The byte at `position`; nothing when no file is open or the file does not reach it.
    std::optional<CellCode> ReadByteAt(FilePosition position) const;
    /// The same, and when there is no byte `reason` says why: TacticsError::EndOfFile when
    /// the file ends before `position`, the system's error when the read failed.
    std::optional<CellCode> ReadByteAt(FilePosition position, std::error_code &reason) const;

    /// Closes the file; does nothing when none is open.
    void Close();

    bool isOpen() const { return fd >= 0; }

private:
    int fd = -1;
};

/// Errors of our own, beside the system's.
enum class TacticsError {
    NotRegularFile = 1,
    EndOfFile,
    TooLong,
};

const std::error_category &tacticsCategory();
std::error_code make_error_code(TacticsError error);

} // namespace tactics

template<>
struct std::is_error_code_enum<tactics::TacticsError> : std::true_type
{
};
