/*
 * Checks Tactic, a tactics file held in memory. It reads each player's code at a fixed offset per
 * area, and on save it gives back the bytes read with only the edited codes changed. Files shorter
 * than 359 bytes are padded when saved. readTactic's errors leave the target tactic as it was, and
 * looksLikeTactic judges by name and size. Random content comes from fixed seeds, so every run and
 * every failure repeats.
 */
#include "tactics/tactic.h"
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace tactics;

namespace {

// Written out here rather than taken from the library: offset of player p's byte for area a.
std::size_t offsetOf(int player, int area)
{
    // Player 1's byte for area 1 is at 9, and player 10's for area 35 is at 35*9+35+8 = 358, the
    // last of 359 bytes.
    return static_cast<std::size_t>(35 * (player - 1) + area + 8);
}

std::vector<std::uint8_t> randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(size);
    for (auto &b : bytes) {
        b = static_cast<std::uint8_t>(byte(random));
    }
    return bytes;
}

// A failed read is recorded through EXPECT but the tactic is still returned, so later checks run
// and show the effect.
Tactic readBack(const std::string &path)
{
    Tactic tactic;
    const std::error_code error = readTactic(path, tactic);
    EXPECT_FALSE(error) << error.message();
    return tactic;
}

std::vector<std::size_t> differingOffsets(const std::vector<std::uint8_t> &a,
                                          const std::vector<std::uint8_t> &b)
{
    std::vector<std::size_t> offsets;
    // Positions that only one vector has also count as differing, so a change in length shows up
    // too.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

} // namespace

TEST(Tactic, SavesARandomFileUnchanged)
{
    ScratchDir dir;
    // Sizes from the smallest whole file up to 65536. The next size up, 65537, is the one refused
    // as TooLong below.
    for (const std::size_t size : { 359, 400, 4096, 65536 }) {
        const auto bytes = randomBytes(size, static_cast<unsigned>(size));
        const Tactic tactic = readBack(dir.write("team.tac", bytes));
        EXPECT_EQ(tactic.original(), bytes) << size;
        EXPECT_EQ(tactic.bytesToSave(), bytes) << size;
        EXPECT_FALSE(tactic.isShort()) << size;
    }
}

TEST(Tactic, ReadsEachPlayersCodeWhereTheFileHoldsIt)
{
    const auto bytes = randomBytes(400, 7);
    const Tactic tactic(bytes);
    for (int player = 1; player <= 10; ++player) {
        for (int area = 1; area <= 35; ++area) {
            ASSERT_EQ(tactic.code(player, area), bytes[offsetOf(player, area)])
                << player << "/" << area;
        }
    }
}

TEST(Tactic, OneChangeChangesExactlyThatPlayersByte)
{
    const struct
    {
        int player;
        int area;
    } cases[] = { { 1, 1 }, { 1, 35 }, { 5, 18 }, { 10, 1 }, { 10, 35 } };
    const auto bytes = randomBytes(400, 11);
    for (const auto &[player, area] : cases) {
        Tactic tactic(bytes);
        // XOR with a nonzero constant always changes the byte, so exactly one offset must differ.
        const std::uint8_t changed = bytes[offsetOf(player, area)] ^ 0x5A;
        tactic.setCode(player, area, changed);
        const auto saved = tactic.bytesToSave();
        EXPECT_EQ(differingOffsets(bytes, saved),
                  std::vector<std::size_t> { offsetOf(player, area) })
            << player << "/" << area;
        EXPECT_EQ(saved[offsetOf(player, area)], changed);
        EXPECT_EQ(tactic.original(), bytes); // what was read stays as read
    }
}

TEST(Tactic, ShortFilesAreExtendedOnSave)
{
    // Offset 9 is player 1's byte for area 1, offset 44 player 2's for area 1.
    for (const std::size_t size : { 0, 1, 5, 9, 10, 44, 45, 200, 358 }) {
        const auto bytes = randomBytes(size, static_cast<unsigned>(size) + 100);
        const Tactic tactic(bytes);
        EXPECT_TRUE(tactic.isShort()) << size;
        const auto saved = tactic.bytesToSave();
        ASSERT_EQ(saved.size(), 359U) << size;
        for (std::size_t offset = 0; offset < 359; ++offset) {
            // Missing bytes below offset 9 become 0x00 and all later ones 0xFF. For size 5,
            // offsets 5 to 8 are 0x00 and 9 to 358 are 0xFF.
            const std::uint8_t expected = offset < size ? bytes[offset] : offset < 9 ? 0x00 : 0xFF;
            ASSERT_EQ(saved[offset], expected) << size << " at " << offset;
        }
        // Offset 9 exists only when the size is at least 10; otherwise the code reads as the 0xFF
        // padding.
        EXPECT_EQ(tactic.code(1, 1), size > 9 ? bytes[9] : 0xFF) << size;
        EXPECT_EQ(tactic.code(10, 35), 0xFF) << size;
    }
}

TEST(Tactic, PlayerPlacedInAShortFileIsSavedWithTheRest)
{
    // 20 bytes cover offsets up to 19, so the code set at 358 and the one at 13 lie in different
    // parts of the file.
    Tactic tactic(randomBytes(20, 3));
    tactic.setCode(10, 35, 0x77);
    tactic.setCode(1, 5, 0x12);
    const auto saved = tactic.bytesToSave();
    EXPECT_EQ(saved[offsetOf(10, 35)], 0x77);
    EXPECT_EQ(saved[offsetOf(1, 5)], 0x12);
    // offsetOf(1, 20) is 28, past the 20 bytes read, so an untouched code there is saved as
    // padding.
    EXPECT_EQ(saved[offsetOf(1, 20)], 0xFF);
}

TEST(ReadTactic, RefusesWhatIsNoTacticsFileAndKeepsWhatItHad)
{
    ScratchDir dir;
    // One byte more than the largest size the first test reads successfully.
    const std::string tooLong = dir.write("long.tac", std::vector<std::uint8_t>(65537, 1));

    const struct
    {
        std::string path;
        std::error_code expected;
    } cases[] = {
        { (dir.path() / "missing.tac").string(),
          std::make_error_code(std::errc::no_such_file_or_directory) },
        { dir.path().string(), std::make_error_code(std::errc::is_a_directory) },
        { tooLong, TacticsError::TooLong },
    };
    const auto kept = randomBytes(359, 5);
    for (const auto &[path, expected] : cases) {
        Tactic tactic(kept);
        const std::error_code error = readTactic(path, tactic);
        EXPECT_EQ(error, expected) << path;
        EXPECT_FALSE(error.message().empty()) << path;
        // On every failure the tactic must still hold the bytes it was built with.
        EXPECT_EQ(tactic.original(), kept) << path;
    }
}

TEST(ReadTactic, ReadsTheFileOnceAsItWasThen)
{
    ScratchDir dir;
    const auto bytes = randomBytes(359, 9);
    const std::string path = dir.write("team.tac", bytes);
    const Tactic tactic = readBack(path);
    // Shrinking the file after reading must not change the tactic, which keeps the bytes as read,
    // including byte 358 for player 10 in area 35.
    std::filesystem::resize_file(path, 10);
    EXPECT_EQ(tactic.code(10, 35), bytes[358]);
    EXPECT_EQ(tactic.bytesToSave(), bytes);
}

// The cases expect a case-insensitive .tac ending, with a bare ".tac" counting and "tac" not.
// Sizes must lie from 359 to 359+4096 inclusive.
TEST(Tactic, WhatLooksLikeATactic)
{
    const struct
    {
        const char *name;
        std::size_t size;
        bool looks;
    } cases[] = {
        { "team.tac", 359, true },
        { "TEAM.TAC", 400, true },
        { "a.Tac", 359 + 4096, true },
        { "team.tac", 358, false },
        { "team.tac", 359 + 4097, false },
        { "LICENSE", 1070, false },
        { "team.tac.txt", 359, false },
        { "tac", 359, false },
        { ".tac", 359, true },
    };
    for (const auto &[name, size, looks] : cases) {
        EXPECT_EQ(looksLikeTactic(name, size), looks) << name << " " << size;
    }
}
