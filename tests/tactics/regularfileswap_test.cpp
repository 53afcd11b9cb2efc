// The file is swapped for a FIFO between the look at its type and its open. To make that
// happen at exactly that moment, this program puts its own stat() in front of the C library's
// for the code under test; it is a program of its own so that no other test goes through it.

#include "tactics/regularfile.h"
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The path whose next stat() is followed by the swap, and the FIFO that takes its place.
std::string swapped;
std::string replacement;

} // namespace

extern "C" int stat(const char *__restrict path, struct stat *__restrict status) noexcept
{
    const int result = ::fstatat(AT_FDCWD, path, status, 0);
    if (!swapped.empty() && swapped == path) {
        swapped.clear();
        std::rename(replacement.c_str(), path);
    }
    return result;
}

TEST(RegularFile, RefusesAFifoSwappedInAfterTheLook)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", patternedBytes(359));
    replacement = (dir.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(replacement.c_str(), 0600), 0);

    swapped = path;
    tactics::RegularFile file;
    const std::error_code error = file.open(path);
    ASSERT_TRUE(swapped.empty()) << "the type was not looked at by path";
    struct stat now
    {
    };
    ASSERT_EQ(::lstat(path.c_str(), &now), 0);
    ASSERT_TRUE(S_ISFIFO(now.st_mode));

    EXPECT_EQ(error, tactics::TacticsError::NotRegularFile);
    EXPECT_FALSE(file.isOpen());
}
