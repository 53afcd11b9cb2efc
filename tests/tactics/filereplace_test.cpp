/*
 * Tests tactics::replaceFile and tactics::checkReplaceable in a scratch folder. Each test writes
 * files, runs a replace, then checks the new bytes and the exact names left in the folder. The
 * cases cover a file not yet there, content that grows or shrinks or is emptied, a folder or a
 * missing parent given as the path, a hard link reported to the callback before replacing, and
 * leftover temporaries from a save cut short.
 */
#include "tactics/filereplace.h"

#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <chrono>

// The new bytes whole, in place of whatever was there, and nothing left beside them.
TEST(ReplaceFile, WritesTheWholeFileAndLeavesNothingBeside)
{
    const struct
    {
        const char *name;
        std::vector<std::uint8_t> old; // empty: no file there yet
        std::string bytes;
    } cases[] = {
        { "new.tac", {}, "new" },
        { "longer.tac", { 1, 2, 3, 4, 5, 6, 7, 8 }, "new" },
        { "shorter.tac", { 1 }, std::string(70000, 'x') },
        { "emptied.tac", { 1, 2, 3 }, "" },
    };
    for (const auto &[name, old, bytes] : cases) {
        ScratchDir dir;
        // A file not yet there is given by its path alone; the others are written first with their
        // old bytes, and write returns their path.
        const std::string path = old.empty() ? (dir.path() / name).string() : dir.write(name, old);
        const std::error_code error = tactics::replaceFile(path, bytes, nullptr);
        EXPECT_FALSE(error) << name << ": " << error.message();
        EXPECT_EQ(fileContents(path), bytes) << name;
        // Only the one name in the folder shows that no temporary was left beside the file.
        EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ name })) << name;
    }
}

TEST(ReplaceFile, TellsWhatIsThereAndRefusesAFolder)
{
    ScratchDir dir;
    const std::string file = dir.write("team.tac", { 1, 2, 3 });
    const std::string missingFolder = (dir.path() / "missing" / "team.tac").string();
    const struct
    {
        std::string path;
        std::error_code checked;
        bool exists;
        std::error_code replaced;
    } cases[] = {
        { file, {}, true, {} },
        { (dir.path() / "new.tac").string(), {}, false, {} },
        { dir.path().string(), std::make_error_code(std::errc::is_a_directory), false,
          std::make_error_code(std::errc::is_a_directory) },
        { missingFolder, std::make_error_code(std::errc::no_such_file_or_directory), false,
          std::make_error_code(std::errc::no_such_file_or_directory) },
    };
    for (const auto &[path, checked, exists, replaced] : cases) {
        // Starting from the opposite of the expected answer means the check passes only if
        // checkReplaceable really sets the flag, failing cases included.
        bool there = !exists;
        EXPECT_EQ(tactics::checkReplaceable(path, there), checked) << path;
        EXPECT_EQ(there, exists) << path;
        // Every case is replaced too, so team.tac gets the new bytes and new.tac is made; the
        // checks after the loop rely on both.
        EXPECT_EQ(tactics::replaceFile(path, "new", nullptr), replaced) << path;
    }
    // A folder given as the path must still stand afterwards.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
    EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ "new.tac", "team.tac" }));
    EXPECT_EQ(fileContents(file), "new");
}

// Without a yes nothing is replaced, and nothing is left beside the file.
TEST(ReplaceFile, WhatCannotBeKeptIsToldBeforeReplacing)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    const std::string other = (dir.path() / "other.tac").string();
    // The second name keeps the old bytes even after a yes, which is why the callback hears of
    // hard links and of no other loss.
    std::filesystem::create_hard_link(path, other);

    int asked = 0;
    // Declined first, then accepted; asked counts that the callback ran both times.
    for (const bool yes : { false, true }) {
        const std::error_code error
            = tactics::replaceFile(path, "new", [&](const tactics::ReplaceLosses &losses) {
                  ++asked;
                  EXPECT_TRUE(losses.hardLinks);
                  EXPECT_FALSE(losses.owner || losses.group || losses.permissions
                               || losses.attributes);
                  return yes;
              });
        EXPECT_EQ(error,
                  yes ? std::error_code() : make_error_code(tactics::ReplaceError::Declined));
        EXPECT_EQ(fileContents(path), yes ? "new" : "old");
        EXPECT_EQ(fileContents(other), "old");
        EXPECT_EQ(namesInFolder(dir.path()), std::vector<std::string>({ "other.tac", "team.tac" }));
    }
    EXPECT_EQ(asked, 2);
}

// What a save cut short left is known by its name and its age; anything else stays.
TEST(ReplaceFile, RemovesOldTemporariesOfOursOnly)
{
    ScratchDir dir;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Only .tacsave-Ab12Cd should go: Fresh1 is an hour newer than the rest, toolong's suffix is
    // longer than Ab12Cd's six characters, and team.tac.Ab12Cd lacks the prefix.
    for (const char *name :
         { ".tacsave-Ab12Cd", ".tacsave-Fresh1", ".tacsave-toolong", "team.tac.Ab12Cd" }) {
        const std::string path = dir.write(name, { 'p', 'a', 'r', 't' });
        if (std::string_view(name) != ".tacsave-Fresh1") {
            std::filesystem::last_write_time(path, old);
        }
    }
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    EXPECT_FALSE(tactics::replaceFile(path, "new", nullptr));
    EXPECT_EQ(fileContents(path), "new");
    // The sorted names show Ab12Cd gone and the other three temporaries kept.
    EXPECT_EQ(namesInFolder(dir.path()),
              std::vector<std::string>(
                  { ".tacsave-Fresh1", ".tacsave-toolong", "team.tac", "team.tac.Ab12Cd" }));
}
