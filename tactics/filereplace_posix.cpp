#include "tactics/filereplace.h"

#include "tactics/systemerror.h"
#include "tactics/tacticsfile.h"
#include "tactics/writeall.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <random>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Everything is done relative to the folder, opened once: a temporary's name is longer than a
// short file name, and a path the system takes whole must not become too long by it.

namespace tactics {

namespace {

// A temporary is named so that it always fits beside the file, whatever the file's name, and
// so that one left by a save cut short is known for ours.
constexpr std::string_view temporaryPrefix = ".tacsave-";
constexpr std::size_t randomLetters = 6;
// A temporary this old and held by no save is what a save cut short left.
constexpr std::time_t staleSeconds = 60;
// As many symbolic links as the system itself follows in one path.
constexpr int mostLinks = 40;

/// A descriptor, closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept
        : fd(std::exchange(other.fd, -1))
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    int get() const { return fd; }
    void reset()
    {
        if (fd >= 0) {
            ::close(std::exchange(fd, -1));
        }
    }

private:
    int fd = -1;
};

/// Where a save writes: the folder, open, and the file's name in it; and the file there, if
/// any, open only as a place, so that opening it does nothing of its own.
struct Place
{
    Descriptor folder;
    std::string name;
    Descriptor file;
};

bool hasCapability(int capability)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    return data[capability / 32].effective & (1u << (capability % 32));
}

/// Splits `path` at its last slash into the folder ("." when none) and the name.
void splitPath(const std::string &path, std::string &folder, std::string &name)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
        return;
    }
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
}

bool namesAFolder(const std::string &name)
{
    return name.empty() || name == "." || name == "..";
}

std::error_code openFolder(int at, const std::string &folder, Descriptor &opened)
{
    // Readable where it may be, for its flags and to be flushed; else only as a place.
    int fd = ::openat(at, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        fd = ::openat(at, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        return lastSystemError();
    }
    opened = Descriptor(fd);
    return {};
}

/// The reason a path ending in a folder's name (such as "x/" or "x/..") cannot be replaced.
std::error_code folderNameError(int at, const std::string &path)
{
    Descriptor folder;
    const std::error_code error = openFolder(at, path, folder);
    return error ? error : std::make_error_code(std::errc::is_a_directory);
}

std::error_code readLink(int folder, const std::string &name, std::string &target)
{
    std::vector<char> buffer(PATH_MAX);
    const ssize_t size = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
    if (size < 0) {
        return lastSystemError();
    }
    if (static_cast<std::size_t>(size) == buffer.size()) {
        return std::make_error_code(std::errc::filename_too_long);
    }
    target.assign(buffer.data(), static_cast<std::size_t>(size));
    return {};
}

/// Moves `place` one symbolic link on: to the folder and name its target gives.
std::error_code followLink(Place &place, bool &folderName)
{
    std::string target;
    if (const std::error_code error = readLink(place.folder.get(), place.name, target)) {
        return error;
    }
    const int at = !target.empty() && target.front() == '/' ? AT_FDCWD : place.folder.get();
    std::string folder;
    std::string name;
    splitPath(target, folder, name);
    if (namesAFolder(name)) {
        folderName = true;
        return folderNameError(at, target);
    }
    Descriptor next;
    if (const std::error_code error = openFolder(at, folder, next)) {
        return error == std::errc::no_such_file_or_directory
            ? make_error_code(ReplaceError::DanglingLink)
            : error;
    }
    place.folder = std::move(next);
    place.name = std::move(name);
    return {};
}

/// Follows symbolic links from `place` to what a save replaces, which stays where it is;
/// `found` is false when nothing is there yet.
std::error_code followLinks(Place &place, struct stat &status, bool &found)
{
    found = false;
    for (int links = 0; links <= mostLinks; ++links) {
        if (::fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                return lastSystemError();
            }
            return links > 0 ? make_error_code(ReplaceError::DanglingLink) : std::error_code();
        }
        if (!S_ISLNK(status.st_mode)) {
            found = true;
            return {};
        }
        bool folderName = false;
        if (const std::error_code error = followLink(place, folderName); error || folderName) {
            return error;
        }
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

bool isAppendOnly(int folder)
{
    int flags = 0;
    // A folder opened only as a place, or a file system without such flags, tells nothing.
    return ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
}

/// Refuses, before anything is made, what the folder would not let the rename do: a temporary
/// made there could then not be removed either.
std::error_code checkFolder(const Place &place, const struct stat &old, bool exists)
{
    struct stat folder
    {
    };
    if (::fstat(place.folder.get(), &folder) != 0) {
        return lastSystemError();
    }
    if (isAppendOnly(place.folder.get())) {
        return ReplaceError::AppendOnlyFolder;
    }
    const uid_t user = ::geteuid();
    if (exists && (folder.st_mode & S_ISVTX) && old.st_uid != user && folder.st_uid != user
        && !hasCapability(CAP_FOWNER)) {
        return ReplaceError::StickyFolder;
    }
    return {};
}

/// Checks the file found at `place` and opens it as a place; its status then is its own.
std::error_code checkFile(Place &place, struct stat &status)
{
    // Opened only as a place, so that a FIFO or device swapped in since does nothing.
    place.file = Descriptor(
        ::openat(place.folder.get(), place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (place.file.get() < 0 || ::fstat(place.file.get(), &status) != 0) {
        return lastSystemError();
    }
    if (S_ISDIR(status.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(status.st_mode)) {
        return TacticsError::NotRegularFile;
    }
    // Replacing is refused where writing in place would be: the folder's permission alone
    // does not make another's write-protected file ours to change.
    if (::faccessat(place.folder.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno == EACCES || errno == EPERM ? make_error_code(ReplaceError::NotWritable)
                                                 : lastSystemError();
    }
    return {};
}

/// The file a save to `path` replaces: `path`, or where a symbolic link there leads.
std::error_code resolveTarget(const std::string &path, Place &place, struct stat &status,
                              bool &exists)
{
    exists = false;
    std::string folder;
    splitPath(path, folder, place.name);
    if (namesAFolder(place.name)) {
        return folderNameError(AT_FDCWD, path);
    }
    if (const std::error_code error = openFolder(AT_FDCWD, folder, place.folder)) {
        return error;
    }
    bool found = false;
    if (const std::error_code error = followLinks(place, status, found)) {
        return error;
    }
    if (found) {
        if (const std::error_code error = checkFile(place, status)) {
            return error;
        }
    }
    exists = found;
    return checkFolder(place, status, exists);
}

bool isTemporaryName(std::string_view name)
{
    return name.size() == temporaryPrefix.size() + randomLetters
        && name.substr(0, temporaryPrefix.size()) == temporaryPrefix;
}

/// Removes the temporary `name` in `dirFd` if a save cut short left it: ours by owner, old,
/// and locked by no save under way.
void removeIfStale(int dirFd, const char *name, std::time_t now)
{
    struct stat named
    {
    };
    // Looked at before it is opened: opening a device may do something of its own.
    if (::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) {
        return;
    }
    const Descriptor fd(
        ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status
    {
    };
    if (fd.get() >= 0 && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode)
        && status.st_uid == ::geteuid() && now - status.st_mtime > staleSeconds
        && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0
        && ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == status.st_dev
        && named.st_ino == status.st_ino) {
        ::unlinkat(dirFd, name, 0);
    }
}

/// Removes our temporaries that a save cut short left in `folder`.
void removeStaleTemporaries(int folder)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (isTemporaryName(entry->d_name)) {
            removeIfStale(::dirfd(dir), entry->d_name, now);
        }
    }
    ::closedir(dir);
}

/// Creates a new temporary in `folder`, locked for as long as it is open.
int createTemporary(int folder, mode_t mode, std::string &name)
{
    static constexpr char letters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(temporaryPrefix);
        for (std::size_t i = 0; i < randomLetters; ++i) {
            name += letters[pick(device)];
        }
        const int fd = ::openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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

/// Whether a failure to read or set an attribute is something the system cannot keep, rather
/// than a failure of the system, such as a full disc, which fails the save as itself.
bool cannotKeep(int error)
{
    return error == ENOTSUP || error == EPERM || error == EACCES || error == E2BIG
        || error == ERANGE;
}

/// The old file's extended attributes: read through a descriptor open for reading where the
/// user may read the file, else through its place's name in /proc.
class AttributeSource
{
public:
    explicit AttributeSource(const Place &place)
    {
        readable = Descriptor(::openat(place.folder.get(), place.name.c_str(),
                                       O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        struct stat opened
        {
        };
        struct stat placed
        {
        };
        // Only the very file found, never one swapped in since.
        if (readable.get() >= 0
            && (::fstat(readable.get(), &opened) != 0 || ::fstat(place.file.get(), &placed) != 0
                || opened.st_dev != placed.st_dev || opened.st_ino != placed.st_ino)) {
            readable.reset();
        }
        byProc = "/proc/self/fd/" + std::to_string(place.file.get());
    }
    ssize_t list(char *buffer, std::size_t size) const
    {
        return readable.get() >= 0 ? ::flistxattr(readable.get(), buffer, size)
                                   : ::listxattr(byProc.c_str(), buffer, size);
    }
    ssize_t get(const std::string &name, void *buffer, std::size_t size) const
    {
        return readable.get() >= 0 ? ::fgetxattr(readable.get(), name.c_str(), buffer, size)
                                   : ::getxattr(byProc.c_str(), name.c_str(), buffer, size);
    }

private:
    Descriptor readable;
    std::string byProc;
};

/// The attributes' names as `list` gives them; false, with errno set, when it fails.
template<typename List>
bool attributeNames(const List &list, std::vector<std::string> &names)
{
    std::vector<char> buffer;
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) {
            return false;
        }
        buffer.resize(static_cast<std::size_t>(size));
        const ssize_t got = list(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
    names.clear();
    for (std::size_t start = 0; start < buffer.size();) {
        names.emplace_back(buffer.data() + start);
        start += names.back().size() + 1;
    }
    return true;
}

/// The value of the attribute `name`; false, with errno set, when it cannot be read.
bool attributeValue(const AttributeSource &source, const std::string &name,
                    std::vector<char> &value)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = source.get(name, nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = source.get(name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
    return false;
}

/// Notes a failed attribute call: a loss where the system cannot keep the attribute, else the
/// system's error.
void noteFailure(bool &lost, std::error_code &error)
{
    if (cannotKeep(errno)) {
        lost = true;
    } else if (!error) {
        error = lastSystemError();
    }
}

/// Removes from the temporary `fd` what it took from its folder (a default ACL) but the old
/// file had not.
void removeUnwanted(int fd, const std::vector<std::string> &wanted, bool &lost,
                    std::error_code &error)
{
    std::vector<std::string> taken;
    if (!attributeNames(
            [fd](char *buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); },
            taken)) {
        if (errno != ENOTSUP) {
            noteFailure(lost, error);
        }
        return;
    }
    for (const std::string &name : taken) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()
            && ::fremovexattr(fd, name.c_str()) != 0) {
            noteFailure(lost, error);
        }
    }
}

/// Gives the temporary `fd` the extended attributes of the old file, and only those; ACLs, one
/// of them, included. What cannot be kept is noted in `losses`; a failure of the system, such
/// as no space left for an attribute, comes back as itself.
std::error_code copyAttributes(const Place &place, int fd, ReplaceLosses &losses)
{
    const AttributeSource source(place);
    std::vector<std::string> wanted;
    std::error_code error;
    if (!attributeNames(
            [&source](char *buffer, std::size_t size) { return source.list(buffer, size); },
            wanted)) {
        // A file system without extended attributes has none to keep.
        if (errno == ENOTSUP) {
            return {};
        }
        // Nor can /proc, where it is missing, tell them.
        if (errno == ENOENT) {
            errno = EACCES;
        }
        noteFailure(losses.attributes, error);
    }
    // The trusted ones are hidden from an unprivileged process, whether the file has any or not.
    losses.unreadableAttributes = !hasCapability(CAP_SYS_ADMIN);
    removeUnwanted(fd, wanted, losses.attributes, error);
    std::vector<char> value;
    for (const std::string &name : wanted) {
        if (!attributeValue(source, name, value)) {
            // One removed since it was listed is no loss.
            if (errno != ENODATA) {
                noteFailure(losses.attributes, error);
            }
        } else if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) {
            noteFailure(losses.attributes, error);
        }
    }
    return error;
}

/// Gives the temporary what `old` had, as far as the system allows; says what it could not.
std::error_code keepWhatTheFileHad(const Place &place, const struct stat &old, int fd,
                                   ReplaceLosses &losses)
{
    // Another owner needs privilege; a group of our own does not.
    // What could not be set is seen below, in what the file then has.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0
        && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        errno = 0;
    }
    if (const std::error_code error = copyAttributes(place, fd, losses)) {
        return error;
    }
    // Last: a change of owner clears set-group-ID, and an ACL sets the group bits.
    ::fchmod(fd, old.st_mode & 07777);
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0) {
        return lastSystemError();
    }
    losses.owner = now.st_uid != old.st_uid;
    losses.group = now.st_gid != old.st_gid;
    losses.permissions = (now.st_mode & 07777) != (old.st_mode & 07777);
    losses.hardLinks = old.st_nlink > 1;
    return {};
}

/// Writes the temporary whole and gives it what the old file had; the questions and the last
/// check follow. Nothing here touches the old file.
std::error_code prepareTemporary(const Place &place, const struct stat *old, int fd,
                                 std::string_view bytes, const ConfirmLosses &confirm,
                                 const LastCheck &lastCheck)
{
    std::error_code error = writeAll(fd, bytes);
    ReplaceLosses losses;
    if (!error && old) {
        error = keepWhatTheFileHad(place, *old, fd, losses);
    }
    if (!error && ::fsync(fd) != 0) {
        error = lastSystemError();
    }
    if (!error && losses.any() && !(confirm && confirm(losses))) {
        error = ReplaceError::Declined;
    }
    // After every question, so that what changed while one was open is seen.
    if (!error && lastCheck) {
        error = lastCheck();
    }
    return error;
}

void syncFolder(int folder)
{
    // A folder open only as a place is opened again to be flushed.
    const Descriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ::fsync(readable.get() >= 0 ? readable.get() : folder);
}

} // namespace

std::error_code checkReplaceable(const std::string &path, bool &exists)
{
    Place place;
    struct stat status
    {
    };
    return resolveTarget(path, place, status, exists);
}

std::error_code replaceFile(const std::string &path, std::string_view bytes,
                            const ConfirmLosses &confirm, const LastCheck &lastCheck)
{
    Place place;
    struct stat old
    {
    };
    bool exists = false;
    if (const std::error_code error = resolveTarget(path, place, old, exists)) {
        return error;
    }
    const int folder = place.folder.get();
    removeStaleTemporaries(folder);
    std::string temporary;
    // A new file is made as any other, through the umask and the folder's default ACL.
    const int fd = createTemporary(folder, exists ? 0600 : 0666, temporary);
    if (fd < 0) {
        return lastSystemError();
    }
    std::error_code error
        = prepareTemporary(place, exists ? &old : nullptr, fd, bytes, confirm, lastCheck);
    // Renamed while still open and locked, so that no other save takes it for a stale one.
    if (!error && ::renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0) {
        error = lastSystemError();
    }
    if (error) {
        ::unlinkat(folder, temporary.c_str(), 0);
        ::close(fd);
        return error;
    }
    // The bytes are on disc already; a failing close can no longer lose them.
    ::close(fd);
    syncFolder(folder);
    return {};
}

} // namespace tactics
