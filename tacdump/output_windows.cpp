#include "tacdump/output.h"
#include "tacdump/outputsystem.h"

#include "tactics/regularfile.h"
#include "tactics/tacticsfile.h"
#include "tactics/windowsfiles.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

std::error_code writeAll(HANDLE handle, const char *data, qsizetype size)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    while (size > 0) {
        const DWORD wanted = static_cast<DWORD>(std::min<qsizetype>(size, 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, data, wanted, &written, nullptr)) {
            return tactics::windows::lastSystemError();
        }
        data += written;
        size -= written;
    }
    return {};
}

} // namespace

namespace outputsystem {

// Standard output is in binary mode (tactics::setUpStandardStreams): the bytes go out as they
// are, "\n" never turned into "\r\n".
std::error_code writeStandardOutput(const char *data, qsizetype size)
{
    return writeAll(::GetStdHandle(STD_OUTPUT_HANDLE), data, size);
}

// A write has reached the system when WriteFile returns: closing would tell nothing more.
std::error_code closeStandardOutput()
{
    return {};
}

// Devices (NUL, COM1, \\.\ paths) and pipes are what the file layer refuses as not regular,
// and it knows them by name, without opening them.
Target targetAt(const QByteArray &path)
{
    tactics::RegularFile file;
    const std::error_code error = file.open(path.toStdString());
    if (error == tactics::TacticsError::NotRegularFile) {
        return Target::device;
    }
    if (error == std::errc::is_a_directory) {
        return Target::directory;
    }
    return Target::file;
}

std::error_code writeInPlace(const QByteArray &path, const QByteArray &bytes)
{
    const std::optional<std::wstring> name = tactics::windows::wideName(path.toStdString());
    if (!name) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    const HANDLE handle
        = ::CreateFileW(name->c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return tactics::windows::lastSystemError();
    }
    const std::error_code error = writeAll(handle, bytes.constData(), bytes.size());
    ::CloseHandle(handle);
    return error;
}

} // namespace outputsystem

// As Windows knows a file: the volume's serial number and the file index, the numbers that the
// file layer gives for a file it opened. Only a file on a disk can be a tactics file.
std::optional<tactics::TacticsFile::Identity> outputIdentity(const QByteArray &path)
{
    if (path == "-") {
        const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
        BY_HANDLE_FILE_INFORMATION information {};
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE
            || ::GetFileType(handle) != FILE_TYPE_DISK
            || !::GetFileInformationByHandle(handle, &information)) {
            return std::nullopt;
        }
        return tactics::TacticsFile::Identity {
            information.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32)
                | information.nFileIndexLow
        };
    }
    tactics::RegularFile file;
    if (file.open(path.toStdString())) {
        return std::nullopt;
    }
    return file.identity();
}
