#pragma once

#include "tactics/regularfile.h"
#include "tactics/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tactics {

/// The one open tactics file, read a byte at a time by 1-based position.
/// Keeps no copy of the file: every read goes to the file as it is at that moment.
class TacticsFile
{
public:
    /// Opens a regular file for reading; the path is the name's bytes as the system takes them.
    /// Anything else (nothing there, a directory, a FIFO, a device) is refused without being
    /// opened, and the error says why in words a user can read.
    std::error_code Open(const std::string &path);

    /// The byte at `position`; nothing when no file is open or the file does not reach it.
    std::optional<CellCode> ReadByteAt(FilePosition position) const;
    /// The same, and when there is no byte `reason` says why: TacticsError::EndOfFile when
    /// the file ends before `position`, the system's error when the read failed.
    std::optional<CellCode> ReadByteAt(FilePosition position, std::error_code &reason) const;

    /// Up to `count` bytes from `position` on, as few reads as the system needs: fewer bytes
    /// when the file ends first (`reason` TacticsError::EndOfFile), none when a read fails
    /// (`reason` the system's error).
    std::vector<CellCode> readBytesAt(FilePosition position, int count,
                                      std::error_code &reason) const;

    /// Closes the file; does nothing when none is open.
    void Close();

    bool isOpen() const { return file.isOpen(); }

    /// Which file is open, whatever the path it was opened by.
    using Identity = RegularFile::Identity;
    /// The open file's identity; nothing when none is open.
    std::optional<Identity> fileIdentity() const
    {
        return isOpen() ? std::optional(file.identity()) : std::nullopt;
    }

private:
    RegularFile file;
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
