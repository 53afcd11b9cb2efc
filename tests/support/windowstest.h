#pragma once

// What the Windows tests share: handles, names in UTF-16 and UTF-8, and whether they run under
// Wine, which differs from Windows in a few places the tests name. Built on Windows only.

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

/// A handle closed when it goes.
struct Handle
{
    HANDLE value;
    ~Handle()
    {
        if (value != INVALID_HANDLE_VALUE) {
            ::CloseHandle(value);
        }
    }
};

/// The UTF-8 form of a UTF-16 name: what the library takes.
std::string narrow(const std::wstring &wide);

/// The UTF-16 form of a UTF-8 name.
std::wstring widen(const std::string &text);

/// Whether the tests run under Wine rather than Windows.
bool runsUnderWine();
