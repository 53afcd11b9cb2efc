#include "tactics/regularfile.h"

#include "tactics/tacticsfile.h"
#include "tactics/windowsfiles.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace tactics {

namespace {

using windows::lastSystemError;
using windows::systemError;

HANDLE toHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

std::error_code RegularFile::open(const std::string &path)
{
    close();
    std::wstring name;
    if (const std::error_code error = windows::fileName(path, name)) {
        return error;
    }
    // What the name is, looked at before it is opened, as a folder cannot be opened as a file.
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return lastSystemError();
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    // Others may go on reading, writing, renaming or replacing it: each read sees the file as it
    // is at that moment.
    const HANDLE opened = ::CreateFileW(name.c_str(), GENERIC_READ,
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

std::uint64_t RegularFile::largestOffset()
{
    return static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max());
}

std::error_code RegularFile::readOpenFileAt(std::uint64_t offset, unsigned char *buffer,
                                            std::size_t size, std::size_t &got) const
{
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
