// What only POSIX systems have: a file whose reads fail, in /proc.
#include "tactics/formation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tactics;

namespace {

std::vector<int> positionsOf(const Formation &formation)
{
    std::vector<int> positions;
    for (const auto &entry : formation) {
        positions.push_back(entry.position);
    }
    return positions;
}

} // namespace

TEST(ReadFormation, AReadThatFailsGivesTheSystemsReason)
{
    // The process's own memory reads as a file; its first page is never mapped.
    TacticsFile file;
    ASSERT_FALSE(file.Open("/proc/self/mem"));
    const Formation formation = ReadFormation(file, 1);
    EXPECT_EQ(positionsOf(formation),
              (std::vector<int> { 10, 45, 80, 115, 150, 185, 220, 255, 290, 325 }));
    for (const PlayerByte &read : formation) {
        EXPECT_FALSE(read.code.has_value()) << read.position;
        EXPECT_EQ(read.reason, std::errc::io_error) << read.position;
    }
}

TEST(readPlayerBlocks, AReadThatFailsGivesNoBytesAndTheReason)
{
    TacticsFile memory; // the process's own memory, whose first page is never mapped
    ASSERT_FALSE(memory.Open("/proc/self/mem"));
    const PlayerBlocks blocks = readPlayerBlocks(memory);
    EXPECT_TRUE(blocks.bytes.empty());
    EXPECT_EQ(blocks.error, std::make_error_code(std::errc::io_error));
}
