/*
 * Checks TacticsFile on every platform: Open returns an empty error_code when it succeeds and a
 * system or TacticsError code when it refuses, and ReadByteAt takes a one-based FilePosition and
 * returns an optional byte. The overload with an error_code says why no byte came. Each test opens
 * a file that ScratchDir writes from patternedBytes, so the byte expected at position p is bytes[p
 * - 1]. A closed or never-opened file reads nothing, and reads see the file as it is on disk at
 * that moment.
 */
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tactics;

TEST(TacticsFile, ReadsTheByteAtEachOneBasedPosition)
{
    ScratchDir dir;
    const auto bytes = patternedBytes(400);
    TacticsFile file;
    ASSERT_FALSE(file.Open(dir.write("team.tac", bytes)));
    // Position p maps to bytes[p - 1]: 1 is the first byte and 400 the last.
    for (const int position : { 1, 9, 10, 200, 359, 360, 400 }) {
        EXPECT_EQ(file.ReadByteAt(static_cast<FilePosition>(position)), bytes[position - 1])
            << position;
    }
    // Past the end, at 0, or at whatever -1 becomes as a FilePosition, there is no byte.
    for (const int position : { 401, 1000, 0, -1 }) {
        EXPECT_FALSE(file.ReadByteAt(static_cast<FilePosition>(position)).has_value()) << position;
    }
}

TEST(TacticsFile, ToldWhyThereIsNoByte)
{
    ScratchDir dir;
    const auto bytes = patternedBytes(100);
    TacticsFile file;
    ASSERT_FALSE(file.Open(dir.write("team.tac", bytes)));
    TacticsFile closed;

    // The file is held by reference, so the opened file and the never-opened one can share one
    // table.
    const struct
    {
        const TacticsFile &file;
        int position;
        std::optional<CellCode> code;
        std::error_code reason;
    } cases[] = {
        { file, 1, bytes[0], {} },
        { file, 100, bytes[99], {} },
        { file, 101, std::nullopt, TacticsError::EndOfFile },
        { file, 359, std::nullopt, TacticsError::EndOfFile },
        { file, 0, std::nullopt, std::make_error_code(std::errc::invalid_argument) },
        { closed, 10, std::nullopt, std::make_error_code(std::errc::bad_file_descriptor) },
    };
    for (const auto &[from, position, code, reason] : cases) {
        // told starts as an unrelated code, so each case sees the read overwrite it, and a byte
        // read clears it to empty.
        std::error_code told = make_error_code(TacticsError::NotRegularFile);
        EXPECT_EQ(from.ReadByteAt(static_cast<FilePosition>(position), told), code) << position;
        EXPECT_EQ(told, reason) << position;
        // The overload without an error_code must give the same byte, or nothing.
        EXPECT_EQ(from.ReadByteAt(static_cast<FilePosition>(position)), code) << position;
    }
}

TEST(TacticsFile, ClosedFileReadsNothingAndClosesQuietly)
{
    ScratchDir dir;
    TacticsFile file;
    // A file never opened reads nothing, and Close may be called on it twice in a row.
    EXPECT_FALSE(file.ReadByteAt(10).has_value());
    file.Close();
    file.Close();
    EXPECT_FALSE(file.isOpen());

    ASSERT_FALSE(file.Open(dir.write("team.tac", patternedBytes(359))));
    EXPECT_TRUE(file.isOpen());
    file.Close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.ReadByteAt(10).has_value());
}

TEST(TacticsFile, RefusesWhatIsNotARegularFileAtOnce)
{
    ScratchDir dir;
    const struct
    {
        std::string path;
        std::error_code expected;
    } cases[] = {
        { (dir.path() / "missing.tac").string(),
          std::make_error_code(std::errc::no_such_file_or_directory) },
        { dir.path().string(), std::make_error_code(std::errc::is_a_directory) },
        { "", std::make_error_code(std::errc::no_such_file_or_directory) },
    };
    // An empty path fails as a missing file would, and every refusal comes with a message and
    // leaves the file closed.
    for (const auto &[path, expected] : cases) {
        TacticsFile file;
        const std::error_code error = file.Open(path);
        EXPECT_EQ(error, expected) << path;
        EXPECT_FALSE(error.message().empty()) << path;
        EXPECT_FALSE(file.isOpen()) << path;
    }
}

TEST(TacticsFile, ReadsTheFileAsItIsAtEachRead)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", patternedBytes(359));
    TacticsFile file;
    ASSERT_FALSE(file.Open(path));
    // Shrinking after Open shows that ReadByteAt does not keep the length from Open: at 100 the
    // file now ends, though it was 359 bytes long when opened.
    std::filesystem::resize_file(path, 100);
    EXPECT_EQ(file.ReadByteAt(100), patternedBytes(100)[99]);
    EXPECT_FALSE(file.ReadByteAt(101).has_value());
    EXPECT_FALSE(file.ReadByteAt(359).has_value());
}
