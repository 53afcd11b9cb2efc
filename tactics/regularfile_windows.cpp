#include "tactics/regularfile.h"

#include "tactics/tacticsfile.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <limits>
#include <optional>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tactics {

namespace {

std::error_code systemError(DWORD code)
{
    // The reasons a user meets most are told in the same words as on other systems.
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return std::make_error_code(std::errc::not_enough_memory);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_IO_DEVICE:
        return std::make_error_code(std::errc::io_error);
    default:
        return { static_cast<int>(code), std::system_category() };
    }
}

std::error_code lastSystemError()
{
    return systemError(::GetLastError());
}

/// The name in UTF-16; nothing when it is not valid UTF-8.
std::optional<std::wstring> wideName(const std::string &path)
{
    if (path.empty()) {
        return std::wstring();
    }
    if (path.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const int size = static_cast<int>(path.size());
    const int length
        = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

/// A path into the device namespace (\\.\COM1, \\.\pipe\name, \\?\GLOBALROOT\Device\...).
bool namesDeviceNamespace(const std::wstring &path)
{
    if (path.size() < 4 || !isSeparator(path[0]) || !isSeparator(path[1])
        || !isSeparator(path[3])) {
        return false;
    }
    if (path[2] == L'.') {
        return true;
    }
    if (path[2] != L'?') {
        return false;
    }
    // \\?\C:\... is an ordinary file path, only without the length limit.
    const std::wstring rest = path.substr(4);
    return rest.size() < 2 || rest[1] != L':';
}

/// A name that Windows takes for a device in every folder: CON, NUL, COM1, LPT1 and the like,
/// with or without an extension or trailing spaces. Opening one could wait on a console or
/// change the lines of a serial port, so such names are refused before any open.
bool namesReservedDevice(const std::wstring &path)
{
    const auto separator = std::find_if(path.rbegin(), path.rend(),
                                        [](wchar_t c) { return isSeparator(c) || c == L':'; });
    std::wstring name(separator.base(), path.end());
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && (name.back() == L' ' || name.back() == L'.')) {
        name.pop_back();
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    static const std::array<std::wstring, 6> plain
        = { L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$" };
    if (std::find(plain.begin(), plain.end(), name) != plain.end()) {
        return true;
    }
    if (name.size() == 4 && (name.starts_with(L"COM") || name.starts_with(L"LPT"))) {
        // COM0 to COM9 and the superscript digits one, two and three.
        const wchar_t digit = name[3];
        return (digit >= L'0' && digit <= L'9') || digit == L'\u00b9' || digit == L'\u00b2'
            || digit == L'\u00b3';
    }
    return false;
}

HANDLE toHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

std::error_code RegularFile::open(const std::string &path)
{
    close();
    const std::optional<std::wstring> name = wideName(path);
    if (!name) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    if (name->empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (namesDeviceNamespace(*name) || namesReservedDevice(*name)) {
        return TacticsError::NotRegularFile;
    }
    // What the name is, looked at before it is opened, as a folder cannot be opened as a file.
    const DWORD attributes = ::GetFileAttributesW(name->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return lastSystemError();
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    // Others may go on reading, writing, renaming or replacing it: each read sees the file as it
    // is at that moment.
    const HANDLE opened = ::CreateFileW(name->c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return lastSystemError();
    }
    // Something else swapped in since is refused here: only a file on a disk, not a folder.
    BY_HANDLE_FILE_INFORMATION information {};
    if (::GetFileType(opened) != FILE_TYPE_DISK
        || !::GetFileInformationByHandle(opened, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(opened);
        return TacticsError::NotRegularFile;
    }
    handle = reinterpret_cast<std::intptr_t>(opened);
    openedIdentity = { information.dwVolumeSerialNumber,
                       (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32)
                           | information.nFileIndexLow };
    return {};
}

std::error_code RegularFile::readAt(std::uint64_t offset, unsigned char *buffer, std::size_t size,
                                    std::size_t &got) const
{
    got = 0;
    if (!isOpen()) {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    // A position that no file can have is an error, not the end of the file.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max())) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    // The position goes with each read, so no file position is shared or moved.
    OVERLAPPED at {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD read = 0;
    if (!::ReadFile(toHandle(handle), buffer, wanted, &read, &at)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF) {
            return {};
        }
        return systemError(error);
    }
    got = read;
    return {};
}

void RegularFile::close()
{
    if (isOpen()) {
        ::CloseHandle(toHandle(std::exchange(handle, closedHandle)));
    }
    openedIdentity = {};
}

} // namespace tactics
