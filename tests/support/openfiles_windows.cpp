#include "tests/support/openfiles.h"

#include <QDir>

#include <windows.h>

// A file that anything holds open cannot be opened without sharing it.
int openCount(const QString &path)
{
    const HANDLE handle
        = ::CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                        GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 0;
    }
    ::CloseHandle(handle);
    return 0;
}
