#include "tactics/formation.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <set>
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

std::vector<std::optional<Formation>> allFormations(const TacticsFile &file)
{
    std::vector<std::optional<Formation>> formations;
    for (int area = 1; area <= areaCount; ++area) {
        formations.push_back(ReadFormation(file, static_cast<AreaNumber>(area)));
    }
    return formations;
}

} // namespace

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
        const auto formation = ReadFormation(file, area);
        ASSERT_TRUE(formation.has_value()) << int(area);
        EXPECT_EQ(positionsOf(*formation), positions) << int(area);
        for (const auto &[position, code] : *formation) {
            EXPECT_EQ(code, bytes[position - 1]) << "position " << position;
        }
    }
}

TEST(ReadFormation, IgnoresTheLeadingNineBytesAndAllPast359)
{
    ScratchDir dir;
    auto bytes = patternedBytes(500);
    TacticsFile original;
    ASSERT_FALSE(original.Open(dir.write("original.tac", bytes)));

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
    ASSERT_FALSE(file.Open(dir.write("zeros.tac", std::vector<std::uint8_t>(359, 0))));
    for (const auto &formation : allFormations(file)) {
        ASSERT_TRUE(formation.has_value());
        for (const auto &entry : *formation) {
            EXPECT_EQ(entry.code, 0);
        }
    }
}

TEST(ReadFormation, AShortFileFailsForAreasItDoesNotReach)
{
    ScratchDir dir;
    TacticsFile file;
    // 358 bytes: only area 35's last player (position 359) is missing.
    ASSERT_FALSE(file.Open(dir.write("short.tac", patternedBytes(358))));
    EXPECT_TRUE(ReadFormation(file, 34).has_value());
    EXPECT_FALSE(ReadFormation(file, 35).has_value());

    // 100 bytes: players 1 to 3 of area 1 are there, player 4 (position 115) is not.
    ASSERT_FALSE(file.Open(dir.write("shorter.tac", patternedBytes(100))));
    EXPECT_FALSE(ReadFormation(file, 1).has_value());
}

TEST(ReadFormation, AReopenedFileReadsTheNewFile)
{
    ScratchDir dir;
    const std::string first = dir.write("first.tac", std::vector<std::uint8_t>(359, 0x11));
    const std::string second = dir.write("second.tac", std::vector<std::uint8_t>(359, 0x22));
    TacticsFile file;
    ASSERT_FALSE(file.Open(first));
    EXPECT_EQ(ReadFormation(file, 18)->front().code, 0x11);
    file.Close();
    ASSERT_FALSE(file.Open(second));
    EXPECT_EQ(ReadFormation(file, 18)->front().code, 0x22);
}

TEST(ReadFormation, NoFileOpenGivesNoFormation)
{
    TacticsFile file;
    EXPECT_FALSE(ReadFormation(file, 18).has_value());
}
