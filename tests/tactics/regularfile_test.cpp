/*
 * Exercises RegularFile: opening a path given as UTF-8 bytes, reading at a position with readAt,
 * telling files apart by identity, and the closed and moved-from states. open and readAt both
 * return a std::error_code that is false on success. readAt also reports through an out-parameter
 * how many bytes it got. Files are written into a ScratchDir with patternedBytes content, and each
 * read is compared with the same pattern.
 */
#include "tactics/regularfile.h"
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace tactics;

namespace {

/// The name's bytes as RegularFile takes them: UTF-8.
std::string utf8(const std::filesystem::path &path)
{
    // The u8string holds char8_t; copying its range into std::string keeps the bytes exactly, with
    // no conversion.
    const std::u8string text = path.u8string();
    return { text.begin(), text.end() };
}

// Buffers size bytes and then trims them to the count readAt reports, so a read that runs past the
// end returns only the bytes that exist.
std::vector<std::uint8_t> readAll(const RegularFile &file, std::uint64_t offset, std::size_t size,
                                  std::error_code &error)
{
    std::vector<std::uint8_t> bytes(size);
    std::size_t got = 0;
    error = file.readAt(offset, bytes.data(), bytes.size(), got);
    bytes.resize(got);
    return bytes;
}

} // namespace

TEST(RegularFile, ReadsAtEachPositionAsked)
{
    ScratchDir dir;
    const auto bytes = patternedBytes(400);
    RegularFile file;
    // open returns an error code, so ASSERT_FALSE means it succeeded.
    ASSERT_FALSE(file.open(dir.write("team.tac", bytes)));
    ASSERT_TRUE(file.isOpen());
    // Out of order, so that a read following a shared file position would show.
    for (const std::uint64_t offset : { 399, 0, 200, 9, 358, 1 }) {
        std::error_code error;
        EXPECT_EQ(readAll(file, offset, 1, error), std::vector<std::uint8_t> { bytes[offset] })
            << offset;
        EXPECT_FALSE(error) << offset;
    }
    std::error_code error;
    // Asks for 20 bytes at 390 of a 400-byte file and expects the last 10 with no error, so a
    // short read at the end is not a failure.
    EXPECT_EQ(readAll(file, 390, 20, error),
              std::vector<std::uint8_t>(bytes.begin() + 390, bytes.end()));
    EXPECT_FALSE(error);
}

TEST(RegularFile, EndOfFileIsNoErrorAndAFailedReadIsOne)
{
    ScratchDir dir;
    RegularFile file;
    ASSERT_FALSE(file.open(dir.write("team.tac", patternedBytes(100))));
    for (const std::uint64_t offset : { 100, 101, 65536 }) {
        // The error is preset to a failure so the test shows that readAt clears it at or past the
        // end, rather than leaving it as it was.
        std::error_code error = make_error_code(TacticsError::NotRegularFile);
        EXPECT_TRUE(readAll(file, offset, 1, error).empty()) << offset;
        EXPECT_FALSE(error) << offset;
    }
    // Beyond what any file can hold.
    std::error_code error;
    // An offset near UINT64_MAX is refused as an invalid argument rather than read as the end.
    EXPECT_TRUE(readAll(file, UINT64_MAX - 1, 1, error).empty());
    EXPECT_EQ(error, std::make_error_code(std::errc::invalid_argument));
}

TEST(RegularFile, RefusesWhatIsNoRegularFile)
{
    ScratchDir dir;
    // A directory named like a tactics file, to show that the extension does not make it
    // acceptable.
    std::filesystem::create_directory(dir.path() / "folder.tac");
    const struct
    {
        std::string path;
        std::error_code error;
    } cases[] = {
        { utf8(dir.path() / "folder.tac"), std::make_error_code(std::errc::is_a_directory) },
        { utf8(dir.path()), std::make_error_code(std::errc::is_a_directory) },
        { utf8(dir.path() / "missing.tac"),
          std::make_error_code(std::errc::no_such_file_or_directory) },
        { "", std::make_error_code(std::errc::no_such_file_or_directory) },
    };
    for (const auto &[path, error] : cases) {
        RegularFile file;
        // Each refusal must also leave the object closed; the empty path is treated as a missing
        // file.
        EXPECT_EQ(file.open(path), error) << path;
        EXPECT_FALSE(file.isOpen()) << path;
    }
}

TEST(RegularFile, OpensNamesInAnyScript)
{
    ScratchDir dir;
    // Greek, German, Cyrillic and Japanese letters in both the folder and the file name.
    const std::filesystem::path folder = dir.path() / std::u8string(u8"Ταχτικές für Åsa");
    std::filesystem::create_directory(folder);
    const std::filesystem::path name = folder / std::u8string(u8"4-4-2 ёжик 戦術.tac");
    const auto bytes = patternedBytes(30);
    {
        // Written with std::ofstream from the std::filesystem::path, so the file exists under the
        // right name before RegularFile sees the UTF-8 bytes.
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out);
    }
    RegularFile file;
    ASSERT_FALSE(file.open(utf8(name)));
    std::error_code error;
    EXPECT_EQ(readAll(file, 0, 30, error), bytes);
    EXPECT_FALSE(error);
}

TEST(RegularFile, KnowsTheSameFileByAnyName)
{
    ScratchDir dir;
    const std::string first = dir.write("first.tac", patternedBytes(10));
    const std::string second = dir.write("second.tac", patternedBytes(10));
    // A hard link is a second name for the first file, so it must share that file's identity,
    // while a file with the same content under another name must not.
    std::filesystem::create_hard_link(dir.path() / "first.tac", dir.path() / "link.tac");
    RegularFile a;
    RegularFile b;
    RegularFile c;
    ASSERT_FALSE(a.open(first));
    ASSERT_FALSE(b.open(second));
    ASSERT_FALSE(c.open(utf8(dir.path() / "link.tac")));
    EXPECT_EQ(a.identity(), c.identity());
    EXPECT_FALSE(a.identity() == b.identity());
}

TEST(RegularFile, ClosedOrMovedFromReadsNothing)
{
    ScratchDir dir;
    RegularFile file;
    std::error_code error;
    // A default-constructed RegularFile is closed and reports bad_file_descriptor instead of
    // reading.
    EXPECT_TRUE(readAll(file, 0, 1, error).empty());
    EXPECT_EQ(error, std::make_error_code(std::errc::bad_file_descriptor));

    ASSERT_FALSE(file.open(dir.write("team.tac", patternedBytes(10))));
    RegularFile moved = std::move(file);
    EXPECT_FALSE(file.isOpen()); // NOLINT(bugprone-use-after-move): moving leaves it closed
    EXPECT_TRUE(moved.isOpen());
    EXPECT_EQ(readAll(moved, 3, 1, error), std::vector<std::uint8_t> { patternedBytes(10)[3] });
    moved.close();
    // Closing twice must be harmless.
    moved.close();
    EXPECT_FALSE(moved.isOpen());
    EXPECT_TRUE(readAll(moved, 0, 1, error).empty());
    EXPECT_EQ(error, std::make_error_code(std::errc::bad_file_descriptor));
}
