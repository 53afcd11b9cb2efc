#include "tactics/filereplace.h"

#include "tactics/systemerror.h"
#include "tactics/tacticsfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tactics {

namespace {

// A temporary is named so that it always fits beside the file, whatever the file's name, and
// so that one left by a save cut short is known for ours.
constexpr std::string_view temporaryPrefix = ".tacsave-";
constexpr std::size_t randomLetters = 6;
// A temporary this old and held by no save is what a save cut short left.
constexpr std::time_t staleSeconds = 60;

std::error_code writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastSystemError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isTemporaryName(std::string_view name)
{
    return name.size() == temporaryPrefix.size() + randomLetters
        && name.substr(0, temporaryPrefix.size()) == temporaryPrefix;
}

/// Removes our temporaries that a save cut short left in `folder`: ours by name and owner, old,
/// and locked by no save under way.
void removeStaleTemporaries(const std::string &folder)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        struct stat named
        {
        };
        // Looked at before it is opened: opening a device may do something of its own.
        if (!isTemporaryName(entry->d_name)
            || ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(named.st_mode)) {
            continue;
        }
        const int fd = ::openat(dirFd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat status
        {
        };
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
            && now - status.st_mtime > staleSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_dev == status.st_dev && named.st_ino == status.st_ino) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

/// Creates a new temporary in `folder`, locked for as long as it is open.
int createTemporary(const std::string &folder, mode_t mode, std::string &name)
{
    static constexpr char letters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + '/' + std::string(temporaryPrefix);
        for (std::size_t i = 0; i < randomLetters; ++i) {
            name += letters[pick(device)];
        }
        const int fd
            = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

std::vector<std::string> attributeNames(ssize_t (*list)(const char *, char *, size_t),
                                        const char *path, int fd, bool &failed)
{
    std::vector<char> buffer;
    for (;;) {
        const ssize_t size = path ? list(path, nullptr, 0) : ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            // A file system without extended attributes has none to keep.
            failed = errno != ENOTSUP;
            return {};
        }
        buffer.resize(static_cast<std::size_t>(size));
        const ssize_t got = path ? list(path, buffer.data(), buffer.size())
                                 : ::flistxattr(fd, buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) {
            failed = true;
            return {};
        }
    }
    std::vector<std::string> names;
    for (std::size_t start = 0; start < buffer.size();) {
        const std::string name(buffer.data() + start);
        start += name.size() + 1;
        names.push_back(name);
    }
    return names;
}

/// Gives the temporary `fd` the extended attributes of `source`, and only those; ACLs, one
/// of them, included. False when one could not be copied or removed.
bool copyAttributes(const std::string &source, int fd)
{
    bool failed = false;
    const std::vector<std::string> wanted = attributeNames(::listxattr, source.c_str(), -1, failed);
    // What the new file took from its folder (a default ACL) but the old one had not.
    for (const std::string &name : attributeNames(nullptr, nullptr, fd, failed)) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()
            && ::fremovexattr(fd, name.c_str()) != 0) {
            failed = true;
        }
    }
    std::vector<char> value;
    for (const std::string &name : wanted) {
        ssize_t size = ::getxattr(source.c_str(), name.c_str(), nullptr, 0);
        if (size >= 0) {
            value.resize(static_cast<std::size_t>(size));
            size = ::getxattr(source.c_str(), name.c_str(), value.data(), value.size());
        }
        if (size < 0
            || ::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(size), 0)
                != 0) {
            failed = true;
        }
    }
    return !failed;
}

/// Gives the temporary what `old` had, as far as the system allows; says what it could not.
ReplaceLosses keepWhatTheFileHad(const std::string &target, const struct stat &old, int fd)
{
    ReplaceLosses losses;
    // Another owner needs privilege; a group of our own does not.
    // What could not be set is seen below, in what the file then has.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0
        && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        errno = 0;
    }
    losses.attributes = !copyAttributes(target, fd);
    // Last: a change of owner clears set-group-ID, and an ACL sets the group bits.
    ::fchmod(fd, old.st_mode & 07777);
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0) {
        return { true, true, true, true, old.st_nlink > 1 };
    }
    losses.owner = now.st_uid != old.st_uid;
    losses.group = now.st_gid != old.st_gid;
    losses.permissions = (now.st_mode & 07777) != (old.st_mode & 07777);
    losses.hardLinks = old.st_nlink > 1;
    return losses;
}

/// The file a save to `path` replaces: `path`, or where a symbolic link there leads.
std::error_code resolveTarget(const std::string &path, std::string &target, struct stat &status,
                              bool &exists)
{
    target = path;
    exists = false;
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? std::error_code() : lastSystemError();
    }
    if (S_ISLNK(status.st_mode)) {
        if (::stat(path.c_str(), &status) != 0) {
            return errno == ENOENT ? make_error_code(ReplaceError::DanglingLink)
                                   : lastSystemError();
        }
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved)) {
            return lastSystemError();
        }
        target = resolved;
    }
    if (S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(status.st_mode)) {
        return TacticsError::NotRegularFile;
    }
    exists = true;
    // Replacing is refused where writing in place would be: the folder's permission alone
    // does not make another's write-protected file ours to change.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno == EACCES || errno == EPERM ? make_error_code(ReplaceError::NotWritable)
                                                 : lastSystemError();
    }
    return {};
}

void syncFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::error_code checkReplaceable(const std::string &path, bool &exists)
{
    std::string target;
    struct stat status
    {
    };
    return resolveTarget(path, target, status, exists);
}

std::error_code replaceFile(const std::string &path, std::string_view bytes,
                            const ConfirmLosses &confirm)
{
    std::string target;
    struct stat old
    {
    };
    bool exists = false;
    if (const std::error_code error = resolveTarget(path, target, old, exists)) {
        return error;
    }
    const std::string folder = folderOf(target);
    removeStaleTemporaries(folder);
    std::string temporary;
    // A new file is made as any other, through the umask and the folder's default ACL.
    const int fd = createTemporary(folder, exists ? 0600 : 0666, temporary);
    if (fd < 0) {
        return lastSystemError();
    }
    std::error_code error = writeAll(fd, bytes);
    ReplaceLosses losses;
    if (!error && exists) {
        losses = keepWhatTheFileHad(target, old, fd);
    }
    if (!error && ::fsync(fd) != 0) {
        error = lastSystemError();
    }
    if (!error && losses.any() && !(confirm && confirm(losses))) {
        error = ReplaceError::Declined;
    }
    // Renamed while still open and locked, so that no other save takes it for a stale one.
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = lastSystemError();
    }
    if (error) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return error;
    }
    // The bytes are on disc already; a failing close can no longer lose them.
    ::close(fd);
    syncFolder(folder);
    return {};
}

} // namespace tactics
