// What only Windows has: device names, files held by other programs, UTF-16 names, attributes.
#include "tactics/filereplace.h"
#include "tactics/regularfile.h"
#include "tactics/tacticsfile.h"
#include "tests/support/scratchdir.h"
#include "tests/support/windowstest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace tactics;

namespace {

/// The bytes of the file `path` names (UTF-8), read through the library's own reader.
std::string contents(const std::string &path)
{
    RegularFile file;
    if (const std::error_code error = file.open(path)) {
        ADD_FAILURE() << path << ": " << error.message();
        return {};
    }
    std::string bytes;
    unsigned char buffer[4096];
    std::size_t got = 0;
    while (!file.readAt(bytes.size(), buffer, sizeof buffer, got) && got > 0) {
        bytes.append(reinterpret_cast<const char *>(buffer), got);
    }
    return bytes;
}

/// The names in `folder` as Windows lists them.
std::vector<std::wstring> namesIn(const std::wstring &folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found {};
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(name);
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::wstring> namesIn(const ScratchDir &dir)
{
    return namesIn(dir.path().wstring());
}

} // namespace

TEST(ReplaceFileWindows, RefusesDeviceNames)
{
    ScratchDir dir;
    const std::string folder = dir.path().string();
    for (const std::string &path :
         { std::string("CON"), std::string("nul.tac"), std::string("COM1"), std::string("Lpt1.TAC"),
           folder + "\\CON", folder + "\\nul.tac", folder + "/com1", std::string("\\\\.\\NUL"),
           std::string("\\\\?\\GLOBALROOT\\Device\\Null") }) {
        bool exists = true;
        EXPECT_EQ(checkReplaceable(path, exists), make_error_code(TacticsError::NotRegularFile))
            << path;
        EXPECT_FALSE(exists) << path;
        EXPECT_EQ(replaceFile(path, "new", nullptr), make_error_code(TacticsError::NotRegularFile))
            << path;
    }
    EXPECT_EQ(namesIn(dir), std::vector<std::wstring>());
}

TEST(ReplaceFileWindows, RefusesAPipe)
{
    const std::wstring name
        = L"\\\\.\\pipe\\tacview-replace-test-" + std::to_wstring(::GetCurrentProcessId());
    // Without waiting: a connect then tells whether a client came and does not wait for one.
    Handle pipe { ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND,
                                     PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0, 0, 0, nullptr) };
    ASSERT_NE(pipe.value, INVALID_HANDLE_VALUE);
    EXPECT_EQ(replaceFile(narrow(name), "new", nullptr),
              make_error_code(TacticsError::NotRegularFile));
    // No one connected to it.
    EXPECT_FALSE(::ConnectNamedPipe(pipe.value, nullptr));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_PIPE_LISTENING));
}

// A program that opened the file and shares it with no writer and no one who deletes keeps it
// from being replaced: the save says so, and the old file and the folder are as they were.
TEST(ReplaceFileWindows, AFileHeldByAnotherProgramIsKept)
{
    const std::error_code inUse = make_error_code(ReplaceError::InUse);
    EXPECT_EQ(inUse.message(), "The file is in use by another program");
    for (const DWORD sharing :
         { DWORD(0), DWORD(FILE_SHARE_READ), DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE),
           DWORD(FILE_SHARE_READ | FILE_SHARE_DELETE) }) {
        ScratchDir dir;
        const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
        {
            Handle held { ::CreateFileW(widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, sharing,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr) };
            ASSERT_NE(held.value, INVALID_HANDLE_VALUE);
            bool exists = false;
            EXPECT_EQ(checkReplaceable(path, exists), inUse) << sharing;
            EXPECT_EQ(replaceFile(path, "new", nullptr), inUse) << sharing;
        }
        EXPECT_EQ(contents(path), "old") << sharing;
        EXPECT_EQ(namesIn(dir), std::vector<std::wstring>({ L"team.tac" })) << sharing;
    }
}

// A reader that shares the file as the viewer does lets it be replaced, and goes on reading
// the old bytes.
TEST(ReplaceFileWindows, AFileOpenByAReaderThatSharesItIsReplaced)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    RegularFile reader;
    ASSERT_FALSE(reader.open(path));
    const std::error_code error = replaceFile(path, "new", nullptr);
    EXPECT_FALSE(error) << error.message();
    unsigned char byte = 0;
    std::size_t got = 0;
    EXPECT_FALSE(reader.readAt(0, &byte, 1, got));
    EXPECT_EQ(got, 1u);
    EXPECT_EQ(byte, 'o');
    reader.close();
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(namesIn(dir), std::vector<std::wstring>({ L"team.tac" }));
}

// Names are UTF-8 to the library and UTF-16 to Windows: letters of the ANSI code page and
// beyond it make the folder and file names they are meant to.
TEST(ReplaceFileWindows, NonAsciiFolderAndFileNames)
{
    ScratchDir dir;
    const std::wstring folder = dir.path().wstring() + L"\\Mannschaft-\u00c4";
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring names[]
        = { L"Taktik-\u00df.tac", L"\u03a4\u03b1\u03ba\u03c4\u03b9\u03ba\u03ae.tac" };
    for (const std::wstring &name : names) {
        const std::string path = narrow(folder + L"\\" + name);
        bool exists = true;
        EXPECT_FALSE(checkReplaceable(path, exists)) << path;
        EXPECT_FALSE(exists) << path;
        for (const char *bytes : { "first", "second" }) {
            const std::error_code error = replaceFile(path, bytes, nullptr);
            EXPECT_FALSE(error) << path << ": " << error.message();
            EXPECT_EQ(contents(path), bytes) << path;
        }
        EXPECT_FALSE(checkReplaceable(path, exists)) << path;
        EXPECT_TRUE(exists) << path;
    }
    EXPECT_EQ(namesIn(folder), std::vector<std::wstring>(std::begin(names), std::end(names)));
}

TEST(ReplaceFileWindows, RefusesAReadOnlyFile)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    ASSERT_TRUE(::SetFileAttributesW(widen(path).c_str(), FILE_ATTRIBUTE_READONLY));
    const DWORD attributes = ::GetFileAttributesW(widen(path).c_str());
    ASSERT_TRUE(attributes & FILE_ATTRIBUTE_READONLY);
    const std::error_code notWritable = make_error_code(ReplaceError::NotWritable);
    bool exists = false;
    EXPECT_EQ(checkReplaceable(path, exists), notWritable);
    EXPECT_EQ(replaceFile(path, "new", nullptr), notWritable);
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(::GetFileAttributesW(widen(path).c_str()), attributes);
    EXPECT_EQ(namesIn(dir), std::vector<std::wstring>({ L"team.tac" }));
    ::SetFileAttributesW(widen(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

/// Gives the file `path` the attributes `before`, replaces it and gives the attributes it
/// then has.
DWORD attributesAfterASave(DWORD before)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    const std::wstring wide = widen(path);
    EXPECT_TRUE(::SetFileAttributesW(wide.c_str(), before));
    const std::error_code error = replaceFile(path, "new", nullptr);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(namesIn(dir), std::vector<std::wstring>({ L"team.tac" }));
    return ::GetFileAttributesW(wide.c_str());
}

// The new file has the attributes the old one had. Archive is set, as on any change: the new
// bytes want backing up.
TEST(ReplaceFileWindows, KeepsTheAttributes)
{
    const struct
    {
        DWORD before;
        DWORD after;
    } cases[] = {
        { FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE },
        { FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
          FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE },
        { FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_ARCHIVE },
        { FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_ARCHIVE },
    };
    for (const auto &[before, after] : cases) {
        EXPECT_EQ(attributesAfterASave(before), after) << before;
    }
}

TEST(ReplaceFileWindows, KeepsTheFileOutOfTheIndex)
{
    if (runsUnderWine()) {
        GTEST_SKIP() << "Wine keeps no FILE_ATTRIBUTE_NOT_CONTENT_INDEXED";
    }
    EXPECT_EQ(attributesAfterASave(FILE_ATTRIBUTE_NOT_CONTENT_INDEXED),
              static_cast<DWORD>(FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ARCHIVE));
}

// To whoever looks, the file was made when the old one was.
TEST(ReplaceFileWindows, KeepsTheCreationTime)
{
    ScratchDir dir;
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    FILETIME made {};
    {
        Handle file { ::CreateFileW(widen(path).c_str(),
                                    FILE_WRITE_ATTRIBUTES | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr) };
        ASSERT_NE(file.value, INVALID_HANDLE_VALUE);
        // 1 January 2001.
        const ULONGLONG time = 126227808000000000ULL;
        made.dwLowDateTime = static_cast<DWORD>(time);
        made.dwHighDateTime = static_cast<DWORD>(time >> 32);
        ASSERT_TRUE(::SetFileTime(file.value, &made, nullptr, nullptr));
        FILETIME set {};
        ASSERT_TRUE(::GetFileTime(file.value, &set, nullptr, nullptr));
        if (::CompareFileTime(&set, &made) != 0) {
            GTEST_SKIP() << "This file system keeps no creation time of its own";
        }
    }
    const std::error_code error = replaceFile(path, "new", nullptr);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(contents(path), "new");
    WIN32_FILE_ATTRIBUTE_DATA data {};
    ASSERT_TRUE(::GetFileAttributesExW(widen(path).c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(::CompareFileTime(&data.ftCreationTime, &made), 0);
}

// A temporary that a save under way holds open is that save's, however old it is.
TEST(ReplaceFileWindows, LeavesATemporaryThatASaveHolds)
{
    ScratchDir dir;
    const std::string held = dir.write(".tacsave-Held99", { 'p', 'a', 'r', 't' });
    std::filesystem::last_write_time(dir.path() / ".tacsave-Held99",
                                     std::filesystem::file_time_type::clock::now()
                                         - std::chrono::hours(1));
    const std::string path = dir.write("team.tac", { 'o', 'l', 'd' });
    {
        // Shared with every other opener: only a delete that wants it to itself is kept out.
        Handle open { ::CreateFileW(widen(held).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr) };
        ASSERT_NE(open.value, INVALID_HANDLE_VALUE);
        const std::error_code error = replaceFile(path, "new", nullptr);
        EXPECT_FALSE(error) << error.message();
    }
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(namesIn(dir), std::vector<std::wstring>({ L".tacsave-Held99", L"team.tac" }));
}

// A symbolic link stays a link, and the file it leads to takes the new bytes.
TEST(ReplaceFileWindows, FollowsASymbolicLinkThatStays)
{
    ScratchDir dir;
    const std::string target = dir.write("team.tac", { 'o', 'l', 'd' });
    const std::wstring link = dir.path().wstring() + L"\\link.tac";
    if (!::CreateSymbolicLinkW(link.c_str(), widen(target).c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        GTEST_SKIP() << "No right to make symbolic links here (developer mode or privilege)";
    }
    const DWORD made = ::GetFileAttributesW(link.c_str());
    if (made == INVALID_FILE_ATTRIBUTES || !(made & FILE_ATTRIBUTE_REPARSE_POINT)) {
        ASSERT_TRUE(runsUnderWine()) << "CreateSymbolicLinkW succeeded and made no link";
        GTEST_SKIP() << "Wine reports a symbolic link made but makes none";
    }
    const std::error_code error = replaceFile(narrow(link), "new", nullptr);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(contents(target), "new");
    EXPECT_TRUE(::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(namesIn(dir), std::vector<std::wstring>({ L"link.tac", L"team.tac" }));
}
