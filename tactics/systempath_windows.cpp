#include "tactics/systempath.h"

#include "tactics/windowsfiles.h"

#include <vector>

namespace tactics {

namespace {

using windows::lastSystemError;

/// The file or folder `name` leads to, opened for nothing but asking its name; the final name
/// the system gives it, with the links that led there followed, in its plain form (C:\...,
/// \\server\share\...).
std::error_code finalName(const std::wstring &name, std::wstring &finalPath)
{
    // Backup semantics lets a folder be opened too; no access is asked for, and others may do
    // anything with it meanwhile.
    const HANDLE file
        = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return lastSystemError();
    }
    std::vector<wchar_t> buffer(MAX_PATH);
    std::error_code error;
    for (;;) {
        const DWORD length
            = ::GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()),
                                          FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            error = lastSystemError();
            break;
        }
        if (length < buffer.size()) {
            finalPath.assign(buffer.data(), length);
            break;
        }
        buffer.resize(length + 1);
    }
    ::CloseHandle(file);
    if (error) {
        return error;
    }
    // The system gives \\?\C:\... or \\?\UNC\server\share\...; a path that needs the prefix to
    // be opened (longer than MAX_PATH) keeps it.
    if (finalPath.size() < MAX_PATH) {
        if (finalPath.starts_with(L"\\\\?\\UNC\\")) {
            finalPath = L"\\\\" + finalPath.substr(8);
        } else if (finalPath.starts_with(L"\\\\?\\") && finalPath.size() > 6
                   && finalPath[5] == L':') {
            finalPath = finalPath.substr(4);
        }
    }
    return {};
}

/// The name in UTF-8, as the library's callers give names.
std::string utf8Name(const std::wstring &name)
{
    if (name.empty()) {
        return {};
    }
    const int length = static_cast<int>(name.size());
    const int size
        = ::WideCharToMultiByte(CP_UTF8, 0, name.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, name.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

} // namespace

std::error_code systemPath(const std::string &path, std::string &resolved)
{
    std::wstring name;
    if (const std::error_code error = windows::fileName(path, name)) {
        return error;
    }
    std::wstring finalPath;
    const std::error_code error = finalName(name, finalPath);
    if (!error) {
        resolved = utf8Name(finalPath);
        return {};
    }
    if (error != std::errc::no_such_file_or_directory
        || ::GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return error;
    }
    // Nothing there yet: its folder, as the system knows it, and the name.
    std::size_t cut = name.size();
    while (cut > 0 && !isSeparator(name[cut - 1]) && name[cut - 1] != L':') {
        --cut;
    }
    const std::wstring last = name.substr(cut);
    if (last.empty() || last == L"." || last == L"..") {
        return error;
    }
    std::wstring folder = name.substr(0, cut);
    if (folder.empty()) {
        folder = L".";
    } else if (folder.back() == L':') {
        // "C:name" is in the current folder of drive C.
        folder += L'.';
    }
    std::wstring finalFolder;
    if (const std::error_code folderError = finalName(folder, finalFolder)) {
        return folderError;
    }
    if (!isSeparator(finalFolder.back())) {
        finalFolder += L'\\';
    }
    resolved = utf8Name(finalFolder + last);
    return {};
}

std::error_code existingSystemPath(const std::string &path, std::string &resolved)
{
    std::wstring name;
    if (const std::error_code error = windows::fileName(path, name)) {
        return error;
    }
    std::wstring finalPath;
    if (const std::error_code error = finalName(name, finalPath)) {
        return error;
    }
    resolved = utf8Name(finalPath);
    return {};
}

} // namespace tactics
