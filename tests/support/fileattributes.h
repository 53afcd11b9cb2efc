#pragma once

#include <optional>
#include <string>

// What a file has beside its bytes, set and read through the system calls themselves, so that
// the tests need no tool of their own.

/// Sets the extended attribute `name` of `path`; false when the file system refuses.
bool setAttribute(const std::string &path, const std::string &name, const std::string &value);

/// The value of the extended attribute `name` of `path`, or nothing when it has none.
std::optional<std::string> attribute(const std::string &path, const std::string &name);

/// The name under which the kernel keeps a file's access control list.
inline const std::string aclAttribute = "system.posix_acl_access";
/// The same for the list a folder gives the files made in it.
inline const std::string defaultAclAttribute = "system.posix_acl_default";

/// Gives `path` an access control list with one entry more than its mode says: read and write
/// for the user `uid`. The ACL is written in the kernel's own form, as the attribute `name`.
bool addUserAcl(const std::string &path, unsigned uid, const std::string &name = aclAttribute);

/// Sets or clears the file system's "append only" flag of the folder `path` (as chattr +a
/// does); false where the file system has no such flag or the user may not set it.
bool setAppendOnly(const std::string &path, bool on);
