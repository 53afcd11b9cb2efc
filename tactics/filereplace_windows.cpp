#include "tactics/filereplace.h"

#include "tactics/tacticsfile.h"
#include "tactics/windowsfiles.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace tactics {

namespace {

using windows::lastSystemError;
using windows::systemError;

// A temporary is named so that it always fits beside the file, whatever the file's name, and
// so that one left by a save cut short is known for ours.
constexpr std::wstring_view temporaryPrefix = L".tacsave-";
constexpr std::size_t randomLetters = 6;
// A temporary this old and held open by no save is what a save cut short left.
constexpr LONGLONG staleTicks = 60LL * 10'000'000; // in the 100 ns steps of file times

// The attributes a file's owner sets and the new file takes over; read-only is refused before.
// Archive is set whatever the old file had, as on any change: the new bytes want backing up.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM
    | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY;

class Handle
{
public:
    explicit Handle(HANDLE value = INVALID_HANDLE_VALUE)
        : value(value)
    {
    }
    ~Handle() { close(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    bool isOpen() const { return value != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return value; }
    void reset(HANDLE other)
    {
        close();
        value = other;
    }
    /// False when closing failed; closing what is not open succeeds.
    bool close() { return !isOpen() || ::CloseHandle(std::exchange(value, INVALID_HANDLE_VALUE)); }

private:
    HANDLE value;
};

/// Another program has the file open, locked or mapped in a way that keeps it from being
/// replaced. The replaced file is never renamed (there is no backup name), so it stays whole.
bool heldByAnother(DWORD code)
{
    switch (code) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return true;
    default:
        return false;
    }
}

std::error_code replaceError(DWORD code)
{
    return heldByAnother(code) ? make_error_code(ReplaceError::InUse) : systemError(code);
}

/// What a name beside the file at `path` starts with: its folder and separator, a drive, or
/// nothing for a name in the current folder.
std::wstring folderPrefix(const std::wstring &path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator != std::wstring::npos) {
        return path.substr(0, separator + 1);
    }
    // C:team.tac is in the drive's own current folder.
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : std::wstring();
}

bool isTemporaryName(std::wstring_view name)
{
    return name.size() == temporaryPrefix.size() + randomLetters
        && name.substr(0, temporaryPrefix.size()) == temporaryPrefix;
}

LONGLONG now()
{
    FILETIME time {};
    ::GetSystemTimeAsFileTime(&time);
    return static_cast<LONGLONG>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32)
                                 | time.dwLowDateTime);
}

/// Removes our temporaries that a save cut short left beside `prefix`: ours by name, old, and
/// held open by no save under way, as a save keeps its temporary open for no one else.
void removeStaleTemporaries(const std::wstring &prefix)
{
    WIN32_FIND_DATAW found {};
    const HANDLE search
        = ::FindFirstFileExW((prefix + std::wstring(temporaryPrefix) + L'*').c_str(),
                             FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    const LONGLONG time = now();
    do {
        if (!isTemporaryName(found.cFileName)
            || (found.dwFileAttributes
                & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            continue;
        }
        // Shared with no one: this fails while another save has it open.
        const Handle file(::CreateFileW((prefix + found.cFileName).c_str(),
                                        DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        FILE_BASIC_INFO basic {};
        if (file.isOpen() && ::GetFileType(file.get()) == FILE_TYPE_DISK
            && ::GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof basic)
            && !(basic.FileAttributes
                 & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT
                    | FILE_ATTRIBUTE_READONLY))
            && time - basic.LastWriteTime.QuadPart > staleTicks) {
            FILE_DISPOSITION_INFO disposition {};
            disposition.DeleteFile = TRUE;
            ::SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition,
                                         sizeof disposition);
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

/// Creates a new temporary beside `prefix`, open for no one else for as long as it is open.
std::error_code createTemporary(const std::wstring &prefix, Handle &file, std::wstring &name)
{
    static constexpr wchar_t letters[]
        = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(letters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + std::wstring(temporaryPrefix);
        for (std::size_t i = 0; i < randomLetters; ++i) {
            name += letters[pick(device)];
        }
        file.reset(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.isOpen()) {
            return {};
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return systemError(error);
        }
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr)) {
            return lastSystemError();
        }
        if (written == 0) {
            return std::make_error_code(std::errc::io_error);
        }
        bytes.remove_prefix(written);
    }
    return {};
}

/// Sets the attributes of `file` to `attributes` (those an owner sets) and, when `stamp`, its
/// last write to now.
std::error_code setBasicInformation(HANDLE file, DWORD attributes, bool stamp)
{
    FILE_BASIC_INFO basic {};
    // Zero leaves a time or the attributes as they are.
    basic.FileAttributes = attributes;
    if (stamp) {
        basic.LastWriteTime.QuadPart = now();
    }
    if (!::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) {
        return lastSystemError();
    }
    return {};
}

/// The file a save replaces and what it is.
struct Target
{
    /// The name given, or where a link there leads.
    std::wstring path;
    bool exists = false;
    DWORD attributes = 0;
    DWORD links = 0;
};

/// The final name of the open `file`: where the links that led to it lead.
std::error_code finalName(HANDLE file, std::wstring &name)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length
            = ::GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()),
                                          FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            return lastSystemError();
        }
        if (length < buffer.size()) {
            name.assign(buffer.data(), length);
            return {};
        }
        buffer.resize(length + 1);
    }
}

std::error_code resolveTarget(const std::string &path, Target &target)
{
    std::wstring name;
    if (const std::error_code error = windows::fileName(path, name)) {
        return error;
    }
    target.path = name;
    // Looked at before it is opened, as a folder cannot be opened as a file.
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Nothing there yet, in a folder that is; a missing folder is told as such.
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? std::error_code() : systemError(error);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    // Opened for what replacing it takes, and shared as a reader shares it: a file that is not
    // ours to change, or that another program holds, is told now, before anything is written.
    const Handle file(::CreateFileW(name.c_str(), FILE_WRITE_DATA | DELETE | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.isOpen()) {
        const DWORD error = ::GetLastError();
        if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            return ReplaceError::DanglingLink;
        }
        if (error == ERROR_ACCESS_DENIED) {
            return ReplaceError::NotWritable;
        }
        return replaceError(error);
    }
    BY_HANDLE_FILE_INFORMATION information {};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        return TacticsError::NotRegularFile;
    }
    if (!::GetFileInformationByHandle(file.get(), &information)) {
        return lastSystemError();
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
        return ReplaceError::NotWritable;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A link stays, and the file it leads to is replaced.
        if (const std::error_code error = finalName(file.get(), target.path)) {
            return error;
        }
    }
    target.exists = true;
    target.attributes = information.dwFileAttributes;
    target.links = information.nNumberOfLinks;
    return {};
}

} // namespace

std::error_code checkReplaceable(const std::string &path, bool &exists)
{
    Target target;
    const std::error_code error = resolveTarget(path, target);
    exists = target.exists;
    return error;
}

std::error_code replaceFile(const std::string &path, std::string_view bytes,
                            const ConfirmLosses &confirm, const LastCheck &lastCheck)
{
    Target target;
    if (const std::error_code error = resolveTarget(path, target)) {
        return error;
    }
    const std::wstring prefix = folderPrefix(target.path);
    removeStaleTemporaries(prefix);
    Handle file;
    std::wstring temporary;
    if (const std::error_code error = createTemporary(prefix, file, temporary)) {
        return error;
    }
    std::error_code error = writeAll(file.get(), bytes);
    if (!error && target.exists) {
        error = setBasicInformation(
            file.get(), (target.attributes & keptAttributes) | FILE_ATTRIBUTE_ARCHIVE, false);
    }
    // Its other names keep the old contents: ReplaceFileW replaces this name only.
    ReplaceLosses losses;
    losses.hardLinks = target.links > 1;
    if (!error && losses.any() && !(confirm && confirm(losses))) {
        error = ReplaceError::Declined;
    }
    // Stamped now, however long the question took, so that no other save takes it for one left
    // behind once it is closed.
    if (!error) {
        error = setBasicInformation(file.get(), 0, true);
    }
    if (!error && !::FlushFileBuffers(file.get())) {
        error = lastSystemError();
    }
    // After every question, so that what changed while one was open is seen.
    if (!error && lastCheck) {
        error = lastCheck();
    }
    // Closed first: it is open for no one else, and ReplaceFileW opens it again.
    if (!file.close() && !error) {
        error = lastSystemError();
    }
    if (!error) {
        // ReplaceFileW keeps the old file's attributes, security descriptor, creation time and
        // alternate streams; a merge that fails fails the replacement.
        const BOOL replaced = target.exists
            ? ::ReplaceFileW(target.path.c_str(), temporary.c_str(), nullptr, 0, nullptr, nullptr)
            : ::MoveFileExW(temporary.c_str(), target.path.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!replaced) {
            error = replaceError(::GetLastError());
        }
    }
    if (error) {
        file.close();
        ::DeleteFileW(temporary.c_str());
        return error;
    }
    return {};
}

} // namespace tactics
