// What only Windows has: device names, named pipes, ranges locked by another handle, handles.
#include "tactics/formation.h"
#include "tactics/tactic.h"
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"
#include "tests/support/windowstest.h"

#include <gtest/gtest.h>

#include <string>

using namespace tactics;

TEST(TacticsFileWindows, RefusesDevicesAndPipesAndKeepsWhatItHad)
{
    // The process id in the name keeps concurrent runs from meeting on the same pipe.
    const std::wstring pipeName
        = L"\\\\.\\pipe\\tacview-tactics-test-" + std::to_wstring(::GetCurrentProcessId());
    // An outbound, non-waiting server end with one instance. Nothing connects to it unless Open
    // does.
    Handle pipe { ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND,
                                     PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0, 0, 0, nullptr) };
    ASSERT_NE(pipe.value, INVALID_HANDLE_VALUE);
    ScratchDir dir;
    const auto kept = patternedBytes(359);
    for (const std::string &path :
         { std::string("NUL"), std::string("con.tac"), std::string("COM1"),
           dir.path().string() + "\\nul.tac", std::string("\\\\.\\NUL"), narrow(pipeName) }) {
        TacticsFile file;
        const std::error_code error = file.Open(path);
        EXPECT_EQ(error, make_error_code(TacticsError::NotRegularFile)) << path;
        EXPECT_FALSE(error.message().empty()) << path;
        EXPECT_FALSE(file.isOpen()) << path;
        // readTactic gets a Tactic already holding 359 bytes and, when it refuses the path, must
        // leave those original bytes as they were.
        Tactic tactic(kept);
        EXPECT_EQ(readTactic(path, tactic), make_error_code(TacticsError::NotRegularFile)) << path;
        EXPECT_EQ(tactic.original(), kept) << path;
    }
    // No one connected to the pipe.
    EXPECT_FALSE(::ConnectNamedPipe(pipe.value, nullptr));
    // On a non-waiting pipe this error means no client has connected, so Open refused the pipe
    // without connecting to it.
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_PIPE_LISTENING));
}

// A range that another program has locked cannot be read: that is an error with the system's
// reason, not the end of the file.
TEST(TacticsFileWindows, ToldWhyAReadFails)
{
    if (runsUnderWine()) {
        GTEST_SKIP() << "Wine does not keep reads out of a range another handle has locked";
    }
    ScratchDir dir;
    const std::string path = dir.write("team.tac", patternedBytes(400));
    TacticsFile file;
    ASSERT_FALSE(file.Open(path));
    // A second handle with read and write sharing, so it opens beside the file already open, then
    // takes the lock.
    Handle locker { ::CreateFileW(widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr) };
    ASSERT_NE(locker.value, INVALID_HANDLE_VALUE);
    OVERLAPPED whole {};
    // Offset 0 with MAXDWORD in both length halves covers the whole file, and FAIL_IMMEDIATELY
    // makes the lock fail rather than wait.
    ASSERT_TRUE(::LockFileEx(locker.value, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                             MAXDWORD, MAXDWORD, &whole));
    const std::error_code locked(ERROR_LOCK_VIOLATION, std::system_category());

    std::error_code told = make_error_code(TacticsError::NotRegularFile);
    EXPECT_EQ(file.ReadByteAt(10, told), std::nullopt);
    EXPECT_EQ(told, locked);
    // Every PlayerByte that ReadFormation reads for 1 has no code and the lock violation as its
    // reason, not EndOfFile.
    for (const PlayerByte &read : ReadFormation(file, 1)) {
        EXPECT_FALSE(read.code.has_value()) << read.position;
        EXPECT_EQ(read.reason, locked) << read.position;
    }
    // readPlayerBlocks gives no bytes and the same error, rather than a short file.
    const PlayerBlocks blocks = readPlayerBlocks(file);
    EXPECT_TRUE(blocks.bytes.empty());
    EXPECT_EQ(blocks.error, locked);
}

// A handle still open keeps out whoever wants the file to itself.
TEST(TacticsFileWindows, ReleasesItsHandle)
{
    ScratchDir dir;
    const std::wstring path = widen(dir.write("team.tac", patternedBytes(359)));
    // Asks for the file with no sharing. This succeeds only while no other handle to the file is
    // open. The Handle it makes is a temporary.
    const auto openAlone = [&] {
        return Handle { ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr) }
                   .value
            != INVALID_HANDLE_VALUE;
    };
    ASSERT_TRUE(openAlone());
    {
        TacticsFile file;
        ASSERT_FALSE(file.Open(narrow(path)));
        ASSERT_FALSE(file.Open(narrow(path))); // opening again does not leak the first handle
        EXPECT_FALSE(openAlone());
        // After Close the exclusive open succeeds again, so Close gave up the handle.
        file.Close();
        EXPECT_TRUE(openAlone());
        // Open twice more and leave the scope: the destructor must release the handle still open.
        ASSERT_FALSE(file.Open(narrow(path)));
        ASSERT_FALSE(file.Open(narrow(path)));
    }
    EXPECT_TRUE(openAlone());
}
