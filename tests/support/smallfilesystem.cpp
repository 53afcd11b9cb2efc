/*
 * Mounts a 1 MiB tmpfs with `inodes` inodes and root mode 0700 at `where`, making the folder first
 * if it is missing; the destructor unmounts only what the constructor mounted.
 */
#include "tests/support/smallfilesystem.h"

#include <string>
#include <sys/mount.h>

SmallFileSystem::SmallFileSystem(const std::filesystem::path &where, int inodes)
    : where(where)
{
    std::error_code ignored;
    std::filesystem::create_directory(where, ignored);
    const std::string options = "size=1m,mode=0700,nr_inodes=" + std::to_string(inodes);
    isMounted = ::mount("none", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    if (isMounted) {
        ::umount(where.c_str());
    }
}
