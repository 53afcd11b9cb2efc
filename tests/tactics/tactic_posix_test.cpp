// What only POSIX systems have: FIFOs and devices.
#include "tactics/tactic.h"
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tactics;

TEST(ReadTactic, RefusesAFifoAndADeviceAndKeepsWhatItHad)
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
        { "/dev/zero", TacticsError::NotRegularFile }, // endless: never read
    };
    const auto kept = patternedBytes(359);
    for (const auto &[path, expected] : cases) {
        Tactic tactic(kept);
        const std::error_code error = readTactic(path, tactic);
        EXPECT_EQ(error, expected) << path;
        EXPECT_FALSE(error.message().empty()) << path;
        EXPECT_EQ(tactic.original(), kept) << path;
    }
}
