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
    /// Extended attributes that only a privileged process may read (the "trusted" ones on
    /// Linux): this process can neither see whether the file has any nor copy them.
    bool unreadableAttributes = false;
    /// The file has other names (hard links), which go on showing the old contents.
    bool hardLinks = false;

    bool any() const
    {
        return owner || group || permissions || attributes || unreadableAttributes || hardLinks;
    }
};

/// Reasons of our own for not replacing a file.
enum class ReplaceError {
    DanglingLink = 1,
    NotWritable,
    Declined,
    /// Another program holds the file open and lets no one replace it (Windows).
    InUse,
    /// The folder lets files be added but none be replaced, renamed or removed.
    AppendOnlyFolder,
    /// A sticky folder, such as /tmp, where only the file's owner may replace it.
    StickyFolder,
};

const std::error_category &replaceCategory();
std::error_code make_error_code(ReplaceError error);

/// Whether `path` (local 8-bit encoding; UTF-8 on Windows) may be replaced: nothing there yet,
/// or a regular file the user may write, or a symbolic link that leads to one. A directory, a
/// FIFO or pipe, a device (on Windows also a device name such as CON or NUL, in any folder), a
/// dangling link, a loop of links, a read-only file, a missing folder, a folder where files can
/// only be added, or a sticky folder where the file is another's is refused with the reason.
/// `exists` tells whether there is a file to replace.
std::error_code checkReplaceable(const std::string &path, bool &exists);

/// Called, when something cannot be kept, before the old file goes; false keeps the old file.
using ConfirmLosses = std::function<bool(const ReplaceLosses &)>;

/// Called last, after any question and just before the old file goes, so that a change made
/// while a question was open is still seen; an error keeps the old file and comes back.
using LastCheck = std::function<std::error_code()>;

/// Writes `bytes` to `path` at once and whole: into a new file beside it (".tacsave-" and six
/// letters), checked and flushed to disc, then renamed over the old file, so that a reader sees
/// the old file or the new one, never a part. A symbolic link is followed and stays. The new
/// file takes over the old one's owner and group as far as the system allows, its permission
/// bits, and its extended attributes and ACLs; what it could not take over goes to `confirm`
/// first, and without a yes nothing is replaced (ReplaceError::Declined); then `lastCheck`, if
/// any, is called. Extended attributes that cannot be set are a loss; a system error while
/// copying one (no space left, say) fails the save with that error. On Windows the new
/// file takes over the old one's attributes, security descriptor, creation time and alternate
/// streams, and a file another program holds open gives ReplaceError::InUse. What a save cut
/// short left in the folder is removed first. On any failure the old file is as it was,
/// nothing is left beside it, and the system's reason comes back: where a temporary could not
/// be removed again, as in a folder where files can only be added, none is made. Everything
/// is done relative to the folder, so that a path as long as the system takes can be saved.
std::error_code replaceFile(const std::string &path, std::string_view bytes,
                            const ConfirmLosses &confirm, const LastCheck &lastCheck = nullptr);

} // namespace tactics

template<>
struct std::is_error_code_enum<tactics::ReplaceError> : std::true_type
{
};
