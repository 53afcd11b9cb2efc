// What only Windows has: device names, the device namespace, files held by other programs.
#include "tactics/regularfile.h"
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"
#include "tests/support/windowstest.h"

#include <gtest/gtest.h>

#include <string>

using namespace tactics;

// Each path names a device or another non-file: reserved names with and without an extension,
// names in any letter case, one with a space before the extension, names inside a real folder, and
// device-namespace and GLOBALROOT prefixes. Each one must give NotRegularFile and leave the object
// closed.
TEST(RegularFileWindows, RefusesDeviceNamesWithoutOpeningThem)
{
    ScratchDir dir;
    const std::string folder = dir.path().string();
    const std::string paths[] = {
        "CON",
        "nul",
        "NUL.tac",
        "COM1",
        "com9.txt",
        "LPT1",
        "AUX",
        "PRN",
        "CONIN$",
        "conout$",
        "nul .tac",
        folder + "\\CON",
        folder + "\\com1.tac",
        folder + "/lpt2",
        "C:\\NUL",
        "\\\\.\\NUL",
        "\\\\.\\C:",
        "//./COM1",
        "\\\\.\\pipe\\anything",
        "\\\\?\\GLOBALROOT\\Device\\Null",
    };
    for (const std::string &path : paths) {
        RegularFile file;
        EXPECT_EQ(file.open(path), make_error_code(TacticsError::NotRegularFile)) << path;
        EXPECT_FALSE(file.isOpen()) << path;
    }
}

TEST(RegularFileWindows, OpensNamesThatOnlyLookLikeDevices)
{
    ScratchDir dir;
    // These contain reserved names but are none themselves, for example COM10 past COM1 to COM9 or
    // CON with a letter before it, so each must open as an ordinary file.
    for (const char *name : { "CONSOLE.tac", "COM10.tac", "nullish.tac", "LPT.tac", "xCON" }) {
        RegularFile file;
        EXPECT_FALSE(file.open(dir.write(name, patternedBytes(4)))) << name;
        EXPECT_TRUE(file.isOpen()) << name;
    }
}

TEST(RegularFileWindows, RefusesAPipe)
{
    // The process id keeps the pipe name apart from one made by another test run at the same time.
    const std::wstring name
        = L"\\\\.\\pipe\\tacview-test-" + std::to_wstring(::GetCurrentProcessId());
    Handle pipe { ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0,
                                     nullptr) };
    ASSERT_NE(pipe.value, INVALID_HANDLE_VALUE);
    RegularFile file;
    // The pipe exists under the device namespace, yet open must refuse it as no regular file.
    EXPECT_EQ(file.open(narrow(name)), make_error_code(TacticsError::NotRegularFile));
    EXPECT_FALSE(file.isOpen());
}

TEST(RegularFileWindows, AcceptsTheLongPathPrefix)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", patternedBytes(4));
    RegularFile file;
    EXPECT_FALSE(file.open("\\\\?\\" + path));
}

TEST(RegularFileWindows, FileHeldByAnotherProgramIsToldApart)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", patternedBytes(100));
    const std::wstring wide = dir.path().wstring() + L"\\team.tac";
    // Opened for writing by another program that lets no one else in.
    {
        // A share mode of 0 keeps every other opener out, so open must fail with the system's own
        // sharing-violation code, which carries a readable message, instead of a generic error.
        Handle held { ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr) };
        ASSERT_NE(held.value, INVALID_HANDLE_VALUE);
        RegularFile file;
        const std::error_code error = file.open(path);
        EXPECT_EQ(error, std::error_code(ERROR_SHARING_VIOLATION, std::system_category()));
        EXPECT_FALSE(error.message().empty());
        EXPECT_FALSE(file.isOpen());
    }
}

TEST(RegularFileWindows, ReadOfALockedRangeIsAnErrorNotTheEnd)
{
    // Skipped where the lock below would not block the read, since the first expectation could
    // then never hold.
    if (runsUnderWine()) {
        GTEST_SKIP() << "Wine does not keep reads out of a range another handle has locked";
    }
    ScratchDir dir;
    const std::string path = dir.write("team.tac", patternedBytes(100));
    const std::wstring wide = dir.path().wstring() + L"\\team.tac";
    RegularFile file;
    ASSERT_FALSE(file.open(path));
    Handle locker { ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr) };
    ASSERT_NE(locker.value, INVALID_HANDLE_VALUE);
    // The lock covers bytes 50 to 59 (offset 50, length 10), so a read at 55 falls inside it and a
    // read at 10 lies outside.
    OVERLAPPED region {};
    region.Offset = 50;
    ASSERT_TRUE(::LockFileEx(locker.value, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                             10, 0, &region));
    unsigned char byte = 0;
    // got starts at 1 so the test shows that a failed read sets it to 0.
    std::size_t got = 1;
    EXPECT_EQ(file.readAt(55, &byte, 1, got),
              std::error_code(ERROR_LOCK_VIOLATION, std::system_category()));
    EXPECT_EQ(got, 0u);
    // A locked range elsewhere in the file does not stop reads outside it.
    EXPECT_FALSE(file.readAt(10, &byte, 1, got));
    EXPECT_EQ(got, 1u);
    EXPECT_EQ(byte, patternedBytes(100)[10]);
}
