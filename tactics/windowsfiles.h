#pragma once

// What the library's Windows sources share: names in UTF-16, the system's reasons as portable
// errors, and the names that Windows takes for devices. Built on Windows only.

#include <optional>
#include <string>
#include <system_error>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tactics::windows {

/// The name in UTF-16; nothing when it is not valid UTF-8.
std::optional<std::wstring> wideName(const std::string &path);

/// A Windows error code as an error; the reasons a user meets most in the same words as on
/// other systems.
std::error_code systemError(DWORD code);

/// What the last failed system call left in GetLastError(), as an error.
std::error_code lastSystemError();

/// A path into the device namespace (\\.\COM1, \\.\pipe\name, \\?\GLOBALROOT\Device\...).
bool namesDeviceNamespace(const std::wstring &path);

/// A name that Windows takes for a device in every folder: CON, NUL, COM1, LPT1 and the like,
/// with or without an extension or trailing spaces.
bool namesReservedDevice(const std::wstring &path);

/// Either of the two: a path that must not be opened as a file, as opening a device could wait
/// on a console or change the lines of a serial port.
inline bool namesDevice(const std::wstring &path)
{
    return namesDeviceNamespace(path) || namesReservedDevice(path);
}

/// The UTF-16 name of a file that may be opened: an error for a name that is not UTF-8, an
/// empty one, or one of a device (TacticsError::NotRegularFile).
std::error_code fileName(const std::string &path, std::wstring &name);

} // namespace tactics::windows
