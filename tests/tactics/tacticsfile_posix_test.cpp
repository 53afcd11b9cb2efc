// What only POSIX systems have: FIFOs, devices, /proc and inotify.
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tactics;

namespace {

std::size_t openDescriptorCount()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

} // namespace

// The process's own memory reads as a file; its first page is never mapped.
TEST(TacticsFile, ToldWhyAReadFails)
{
    TacticsFile memory;
    ASSERT_FALSE(memory.Open("/proc/self/mem"));
    std::error_code told = make_error_code(TacticsError::NotRegularFile);
    EXPECT_EQ(memory.ReadByteAt(10, told), std::nullopt);
    EXPECT_EQ(told, std::make_error_code(std::errc::io_error));
    EXPECT_EQ(memory.ReadByteAt(10), std::nullopt);
}

TEST(TacticsFile, RefusesAFifoAndADeviceAtOnce)
{
    ScratchDir dir;
    const std::string fifo = (dir.path() / "pipe.tac").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const struct
    {
        std::string path;
        std::error_code expected;
    } cases[] = {
        { fifo, TacticsError::NotRegularFile }, // no writer: a blocking open would hang here
        { "/dev/null", TacticsError::NotRegularFile },
    };
    for (const auto &[path, expected] : cases) {
        TacticsFile file;
        const std::error_code error = file.Open(path);
        EXPECT_EQ(error, expected) << path;
        EXPECT_FALSE(error.message().empty()) << path;
        EXPECT_FALSE(file.isOpen()) << path;
    }
}

// Opening a FIFO, even to refuse it at once, releases a writer waiting on it, which then dies of
// SIGPIPE when the FIFO is closed again: a FIFO must not be opened at all.
TEST(TacticsFile, OpensOnlyWhatIsARegularFile)
{
    ScratchDir dir;
    const std::string fifo = (dir.path() / "pipe.tac").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string regular = dir.write("team.tac", patternedBytes(359));
    const std::string link = (dir.path() / "link.tac").string();
    std::filesystem::create_symlink(fifo, link);

    const struct
    {
        std::string path;
        std::string watched;
        bool opened;
    } cases[] = {
        { regular, regular, true },
        { fifo, fifo, false },
        { link, fifo, false },
    };
    for (const auto &[path, watched, opened] : cases) {
        const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watcher, 0);
        ASSERT_GE(::inotify_add_watch(watcher, watched.c_str(), IN_OPEN), 0);
        TacticsFile file;
        EXPECT_EQ(!file.Open(path), opened) << path;
        // The event of an open is queued before the open returns.
        alignas(inotify_event) char events[4096];
        EXPECT_EQ(::read(watcher, events, sizeof events) > 0, opened) << path;
        ::close(watcher);
    }
}

TEST(TacticsFile, ReleasesItsDescriptor)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", patternedBytes(359));
    const std::size_t before = openDescriptorCount();
    {
        TacticsFile file;
        ASSERT_FALSE(file.Open(path));
        ASSERT_FALSE(file.Open(path)); // opening again does not leak the first descriptor
        EXPECT_EQ(openDescriptorCount(), before + 1);
    }
    EXPECT_EQ(openDescriptorCount(), before);
}
