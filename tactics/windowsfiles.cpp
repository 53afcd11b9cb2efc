/*
 * Turns a UTF-8 path into the UTF-16 name that Windows calls take, refuses names that Windows
 * would open as devices, and turns Windows error codes into std::error_code values. fileName
 * chains the steps: wideName converts the path, then namesDevice screens the result through
 * namesDeviceNamespace and namesReservedDevice. systemError gives the commonest failures portable
 * codes, and lastSystemError applies it to GetLastError.
 */
#include "tactics/windowsfiles.h"

#include "tactics/tacticsfile.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <limits>

namespace tactics::windows {

namespace {

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

} // namespace

std::optional<std::wstring> wideName(const std::string &path)
{
    // An empty path becomes an empty name without calling the converter, whose zero return would
    // read as a failure.
    if (path.empty()) {
        return std::wstring();
    }
    // The converter takes the byte count as an int, so a longer path is refused rather than cut
    // short.
    if (path.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const int size = static_cast<int>(path.size());
    // With no buffer the call only counts the UTF-16 units needed; MB_ERR_INVALID_CHARS makes
    // invalid UTF-8 return 0.
    const int length
        = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}

std::error_code systemError(DWORD code)
{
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
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_INVALID_HANDLE:
        return std::make_error_code(std::errc::bad_file_descriptor);
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return std::make_error_code(std::errc::broken_pipe);
    default:
        // Any other code keeps its Windows number and the system category's message.
        return { static_cast<int>(code), std::system_category() };
    }
}

std::error_code lastSystemError()
{
    return systemError(::GetLastError());
}

bool namesDeviceNamespace(const std::wstring &path)
{
    // "\\.\" always names a device, but "\\?\" names one only when no drive letter follows: for
    // "\\?\GLOBALROOT\Device", rest[1] is 'L', so it counts.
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

bool namesReservedDevice(const std::wstring &path)
{
    // Only the last component counts, after the last separator or drive colon. For "C:\dir\nul
    // .txt", cutting at the first dot gives "nul ", trimming gives "nul", and upper case gives
    // "NUL", a match.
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

std::error_code fileName(const std::string &path, std::wstring &name)
{
    const std::optional<std::wstring> wide = wideName(path);
    if (!wide) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    if (wide->empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    // Opening a device could wait on a console or change the lines of a serial port.
    if (namesDevice(*wide)) {
        return TacticsError::NotRegularFile;
    }
    name = *wide;
    return {};
}

} // namespace tactics::windows
