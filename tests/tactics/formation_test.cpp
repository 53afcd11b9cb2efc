/*
 * Checks how a formation (one byte per player for a ball area) is found in a tactics file and read
 * from it, and how read failures are reported for each player. PlayerBytePos maps a player and an
 * area to a 1-based byte position. ReadFormation reads those ten positions from an opened
 * TacticsFile, giving each entry either a code or a reason. readPlayerBlocks reads the file's
 * first 359 bytes at once, and formationFrom takes a formation out of them that must equal what
 * ReadFormation reads. Each file is written into a ScratchDir and opened, with Open asserted to
 * return no error, before anything is read.
 */
#include "tactics/formation.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace tactics;

namespace {

// Collects each entry's position in formation order, so that a formation's whole layout compares
// against one vector.
std::vector<int> positionsOf(const Formation &formation)
{
    std::vector<int> positions;
    for (const auto &entry : formation) {
        positions.push_back(entry.position);
    }
    return positions;
}

// Reads every area from 1 to areaCount, so two files can be compared over all their formations at
// once.
std::vector<Formation> allFormations(const TacticsFile &file)
{
    std::vector<Formation> formations;
    for (int area = 1; area <= areaCount; ++area) {
        formations.push_back(ReadFormation(file, static_cast<AreaNumber>(area)));
    }
    return formations;
}

} // namespace

// The cases follow 10 + 35 × (player − 1) + (area − 1): player 2 in area 18 gives 10 + 35 + 17 =
// 62, and player 10 in area 255 gives 325 + 254 = 579, well past the file's 359 bytes.
TEST(PlayerBytePos, MatchesTheTableOfPositions)
{
    const struct
    {
        PlayerNumber player;
        AreaNumber area;
        int position;
    } cases[] = {
        { 1, 1, 10 },  { 1, 18, 27 },  { 1, 35, 44 },   { 2, 1, 45 },    { 2, 18, 62 },
        { 2, 35, 79 }, { 10, 1, 325 }, { 10, 18, 342 }, { 10, 35, 359 }, { 10, 255, 579 },
    };
    for (const auto &[player, area, position] : cases) {
        EXPECT_EQ(PlayerBytePos(player, area), position) << player << "/" << int(area);
    }
}

// 350 positions that are all distinct, with 10 the smallest and 359 the largest, must fill that
// range with no gap, since it holds exactly 350 values.
TEST(PlayerBytePos, CoversPositions10To359EachOnce)
{
    std::set<int> seen;
    for (PlayerNumber player = 1; player <= playerCount; ++player) {
        for (int area = 1; area <= areaCount; ++area) {
            const int position = PlayerBytePos(player, static_cast<AreaNumber>(area));
            EXPECT_TRUE(seen.insert(position).second) << position;
        }
    }
    EXPECT_EQ(seen.size(), 350U);
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 359);
}

TEST(ReadFormation, ReadsTheTenPlayersBytesOfTheArea)
{
    ScratchDir dir;
    // 359 bytes is just long enough to hold the last position, player 10 in area 35.
    const auto bytes = patternedBytes(359);
    TacticsFile file;
    ASSERT_FALSE(file.Open(dir.write("team.tac", bytes)));

    const struct
    {
        AreaNumber area;
        std::vector<int> positions;
    } cases[] = {
        { 1, { 10, 45, 80, 115, 150, 185, 220, 255, 290, 325 } },
        { 18, { 27, 62, 97, 132, 167, 202, 237, 272, 307, 342 } },
        { 35, { 44, 79, 114, 149, 184, 219, 254, 289, 324, 359 } },
    };
    for (const auto &[area, positions] : cases) {
        const Formation formation = ReadFormation(file, area);
        ASSERT_TRUE(isComplete(formation)) << int(area);
        EXPECT_EQ(positionsOf(formation), positions) << int(area);
        for (const PlayerByte &read : formation) {
            // Positions are 1-based, so position p reads the byte at offset p − 1.
            EXPECT_EQ(read.code, bytes[read.position - 1]) << "position " << read.position;
            EXPECT_FALSE(read.reason) << "position " << read.position;
        }
    }
}

TEST(ReadFormation, IgnoresTheLeadingNineBytesAndAllPast359)
{
    ScratchDir dir;
    auto bytes = patternedBytes(500);
    TacticsFile original;
    ASSERT_FALSE(original.Open(dir.write("original.tac", bytes)));

    // Inverting offsets 0 to 8 and every offset from 359 on leaves offsets 9 to 358 (positions 10
    // to 359) untouched, so equal formations show that no other byte is read.
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        if (offset < 9 || offset >= 359) {
            bytes[offset] ^= 0xFF;
        }
    }
    TacticsFile changed;
    ASSERT_FALSE(changed.Open(dir.write("changed.tac", bytes)));

    EXPECT_EQ(allFormations(original), allFormations(changed));
}

TEST(ReadFormation, A359ByteFileHoldsEveryFormation)
{
    ScratchDir dir;
    TacticsFile file;
    // A code of 0 still counts as read, so every formation comes out complete.
    ASSERT_FALSE(file.Open(dir.write("zeros.tac", std::vector<std::uint8_t>(359, 0))));
    for (const Formation &formation : allFormations(file)) {
        ASSERT_TRUE(isComplete(formation));
        for (const PlayerByte &read : formation) {
            EXPECT_EQ(read.code, 0);
        }
    }
}

TEST(ReadFormation, AShortFileGivesTheBytesItHoldsAndTheEndForTheRest)
{
    const struct
    {
        std::size_t size;
        AreaNumber area;
        int playersGiven;
    } cases[] = {
        { 359, 35, 10 }, { 358, 34, 10 }, { 358, 35, 9 }, // only position 359 is missing
        { 100, 1, 3 }, // positions 10, 45 and 80; 115 is beyond the end
        { 0, 18, 0 },
    };
    ScratchDir dir;
    // Players whose position lies inside the file get its byte and no reason, and every later
    // player gets no code and EndOfFile. For example, area 35 in a 358-byte file loses only player
    // 10, whose position is 359.
    for (const auto &[size, area, playersGiven] : cases) {
        const auto bytes = patternedBytes(size);
        TacticsFile file;
        ASSERT_FALSE(file.Open(dir.write("short.tac", bytes)));
        const Formation formation = ReadFormation(file, area);
        EXPECT_EQ(isComplete(formation), playersGiven == playerCount) << size;
        for (int index = 0; index < playerCount; ++index) {
            // A formation is indexed in player order, so index 0 is player 1.
            const PlayerByte &read = formation[index];
            if (index < playersGiven) {
                EXPECT_EQ(read.code, bytes[read.position - 1]) << size << " player " << index + 1;
                EXPECT_FALSE(read.reason) << size << " player " << index + 1;
            } else {
                EXPECT_FALSE(read.code.has_value()) << size << " player " << index + 1;
                EXPECT_EQ(read.reason, TacticsError::EndOfFile) << size << " player " << index + 1;
            }
        }
    }
}

TEST(ReadFormation, AReopenedFileReadsTheNewFile)
{
    ScratchDir dir;
    const std::string first = dir.write("first.tac", std::vector<std::uint8_t>(359, 0x11));
    const std::string second = dir.write("second.tac", std::vector<std::uint8_t>(359, 0x22));
    TacticsFile file;
    ASSERT_FALSE(file.Open(first));
    // front() is player 1, whose area 18 byte is at position 27. The code changing from 0x11 to
    // 0x22 shows that Close followed by Open switches which file is read.
    EXPECT_EQ(ReadFormation(file, 18).front().code, 0x11);
    file.Close();
    ASSERT_FALSE(file.Open(second));
    EXPECT_EQ(ReadFormation(file, 18).front().code, 0x22);
}

TEST(ReadFormation, NoFileOpenGivesNoCodes)
{
    // Never opened, so every read fails.
    TacticsFile file;
    const Formation formation = ReadFormation(file, 18);
    EXPECT_FALSE(isComplete(formation));
    for (const PlayerByte &read : formation) {
        EXPECT_FALSE(read.code.has_value()) << read.position;
        EXPECT_EQ(read.reason, std::errc::bad_file_descriptor) << read.position;
    }
}

// Bytes read at once give the formations that one-byte reads give, whatever the file's length.
TEST(formationFrom, IsWhatReadFormationReads)
{
    // Sizes 0 and 9 hold no player byte, 358 lacks only the last one, and 400 runs past it, so
    // full, partial and empty reads are all compared.
    ScratchDir dir;
    for (const std::size_t size : { 0, 9, 10, 100, 200, 358, 359, 400 }) {
        TacticsFile file;
        ASSERT_FALSE(file.Open(dir.write("team.tac", patternedBytes(size))));
        const PlayerBlocks blocks = readPlayerBlocks(file);
        EXPECT_FALSE(blocks.error) << size;
        // At most the first 359 bytes are kept, the nine leading ones included. A short file gives
        // no error here, while the per-player EndOfFile reasons appear only in the formations.
        EXPECT_EQ(blocks.bytes.size(), std::min<std::size_t>(size, 359)) << size;
        EXPECT_EQ(blocks.bytes,
                  std::vector<CellCode>(patternedBytes(std::min<std::size_t>(size, 359))))
            << size;
        for (int area = 1; area <= areaCount; ++area) {
            EXPECT_EQ(formationFrom(blocks, static_cast<AreaNumber>(area)),
                      ReadFormation(file, static_cast<AreaNumber>(area)))
                << size << " area " << area;
        }
    }
}

TEST(readPlayerBlocks, NoFileGivesNoBytesAndTheReason)
{
    // A file that was never opened yields no bytes and bad_file_descriptor, the same reason
    // ReadFormation gives for each player.
    const TacticsFile closed;
    const PlayerBlocks blocks = readPlayerBlocks(closed);
    EXPECT_TRUE(blocks.bytes.empty());
    EXPECT_EQ(blocks.error, std::make_error_code(std::errc::bad_file_descriptor));
}
