/*
 * Reads and writes extended attributes through the xattr calls, builds a POSIX access ACL byte by
 * byte in the kernel's little-endian form and stores it as such an attribute, and switches a
 * folder's append-only flag through the FS_IOC flags ioctls. The public functions report a failed
 * call as false or nothing.
 */
#include "tests/support/fileattributes.h"

#include <cstdint>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The kernel's form of an ACL: a version, then entries sorted by tag and id.
constexpr std::uint32_t aclVersion = 2;
enum AclTag : std::uint16_t {
    userObject = 0x01,
    namedUser = 0x02,
    groupObject = 0x04,
    mask = 0x10,
    other = 0x20,
};
constexpr std::uint32_t noId = 0xFFFFFFFF;

// Writes the low `size` bytes of `value`, lowest first; e.g. 2 with size 4 gives 02 00 00 00.
void appendLittleEndian(std::string &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void appendEntry(std::string &bytes, AclTag tag, unsigned permissions, std::uint32_t id)
{
    appendLittleEndian(bytes, tag, 2);
    appendLittleEndian(bytes, permissions, 2);
    appendLittleEndian(bytes, id, 4);
}

} // namespace

bool setAttribute(const std::string &path, const std::string &name, const std::string &value)
{
    return ::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

std::optional<std::string> attribute(const std::string &path, const std::string &name)
{
    // A first call with no buffer asks only for the size, so the buffer below can be made exactly
    // that large; a read whose length then differs gives nothing.
    const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) {
        return std::nullopt;
    }
    std::string value(static_cast<std::size_t>(size), '\0');
    if (::getxattr(path.c_str(), name.c_str(), value.data(), value.size()) != size) {
        return std::nullopt;
    }
    return value;
}

bool addUserAcl(const std::string &path, unsigned uid, const std::string &name)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0) {
        return false;
    }
    const unsigned mode = status.st_mode;
    std::string acl;
    appendLittleEndian(acl, aclVersion, 4);
    // Entries go in tag order. The owner, group and other entries take their bits from the mode,
    // e.g. 0640 gives 6, 4 and 0, and the mask 4 | 6 = 6 lets the named user's read and write
    // through.
    appendEntry(acl, userObject, (mode >> 6) & 7, noId);
    appendEntry(acl, namedUser, 6, uid);
    appendEntry(acl, groupObject, (mode >> 3) & 7, noId);
    appendEntry(acl, mask, ((mode >> 3) & 7) | 6, noId);
    appendEntry(acl, other, mode & 7, noId);
    return setAttribute(path, name, acl);
}

bool setAppendOnly(const std::string &path, bool on)
{
    // O_DIRECTORY makes this fail on anything but a folder; the flags are read first so that only
    // the append bit changes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
