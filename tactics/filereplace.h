#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// Replacing a user's file whole and at once, keeping what the old file had. The system calls
// live in one file per platform; this header is all the programs see.

namespace tactics {

/// What the new file could not take over from the one it replaces.
struct ReplaceLosses
{
    bool owner = false;
    bool group = false;
    /// The permission bits, set-user-ID, set-group-ID and sticky bits among them.
    bool permissions = false;
    /// Extended attributes; access control lists are among them.
    bool attributes = false;
    /// The file has other names (hard links), which go on showing the old contents.
    bool hardLinks = false;

    bool any() const { return owner || group || permissions || attributes || hardLinks; }
};

/// Reasons of our own for not replacing a file.
enum class ReplaceError {
    DanglingLink = 1,
    NotWritable,
    Declined,
    /// Another program holds the file open and lets no one replace it (Windows).
    InUse,
};

const std::error_category &replaceCategory();
std::error_code make_error_code(ReplaceError error);

/// Whether `path` (local 8-bit encoding; UTF-8 on Windows) may be replaced: nothing there yet,
/// or a regular file the user may write, or a symbolic link that leads to one. A directory, a
/// FIFO or pipe, a device (on Windows also a device name such as CON or NUL, in any folder), a
/// dangling link, a loop of links or a read-only file is refused with the reason. `exists`
/// tells whether there is a file to replace.
std::error_code checkReplaceable(const std::string &path, bool &exists);

/// Called, when something cannot be kept, before the old file goes; false keeps the old file.
using ConfirmLosses = std::function<bool(const ReplaceLosses &)>;

/// Writes `bytes` to `path` at once and whole: into a new file beside it (".tacsave-" and six
/// letters), checked and flushed to disc, then renamed over the old file, so that a reader sees
/// the old file or the new one, never a part. A symbolic link is followed and stays. The new
/// file takes over the old one's owner and group as far as the system allows, its permission
/// bits, and its extended attributes and ACLs; what it could not take over goes to `confirm`
/// first, and without a yes nothing is replaced (ReplaceError::Declined). On Windows the new
/// file takes over the old one's attributes, security descriptor, creation time and alternate
/// streams, and a file another program holds open gives ReplaceError::InUse. What a save cut
/// short left in the folder is removed first. On any failure the old file is as it was,
/// nothing is left beside it, and the system's reason comes back.
std::error_code replaceFile(const std::string &path, std::string_view bytes,
                            const ConfirmLosses &confirm);

} // namespace tactics

template<>
struct std::is_error_code_enum<tactics::ReplaceError> : std::true_type
{
};
