#include "names/resolvedpath.h"

#include "names/filenames.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

QByteArray resolvedPath(const QString &path)
{
    if (path.isEmpty()) {
        return {};
    }
    // A handle with no access right opens files and folders alike, whoever holds them open.
    const HANDLE file = ::CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::vector<wchar_t> name(MAX_PATH);
    DWORD length = 0;
    for (;;) {
        length = ::GetFinalPathNameByHandleW(file, name.data(), DWORD(name.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length < name.size()) {
            break;
        }
        name.resize(length + 1);
    }
    ::CloseHandle(file);
    if (length == 0) {
        return {};
    }
    // UTF-16 that is not valid (a lone surrogate) keeps bytes of its own.
    return argumentBytes(QString::fromWCharArray(name.data(), int(length)));
}
