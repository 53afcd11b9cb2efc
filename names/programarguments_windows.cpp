#include "names/programarguments.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

namespace {

/// The argument as the C library's `argv` has it: in the ANSI code page, best fit.
QByteArray ansiForm(const QString &argument)
{
    const auto wide = reinterpret_cast<const wchar_t *>(argument.utf16());
    const int length = static_cast<int>(argument.size());
    if (length == 0) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    QByteArray ansi(size, '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

QStringList commandLineArguments()
{
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    QStringList arguments;
    if (wide) {
        for (int index = 0; index < count; ++index) {
            arguments << QString::fromWCharArray(wide[index]);
        }
        ::LocalFree(wide);
    }
    return arguments;
}

} // namespace

QStringList programArguments(int argc, char *argv[])
{
    const QStringList all = commandLineArguments();
    // What Qt took out of argv is known by what is left: the arguments still there, in order,
    // each by its ANSI form.
    QStringList kept;
    int next = 0;
    for (const QString &argument : all) {
        if (next < argc && (all.size() == argc || ansiForm(argument) == argv[next])) {
            kept << argument;
            ++next;
        }
    }
    if (next == argc) {
        return kept;
    }
    // The command line and argv do not agree (argv was changed): argv is all there is.
    QStringList fromArgv;
    for (int index = 0; index < argc; ++index) {
        fromArgv << QString::fromLocal8Bit(argv[index]);
    }
    return fromArgv;
}

bool canBeFileName(const QString &argument)
{
    for (qsizetype at = 0; at < argument.size(); ++at) {
        if (argument[at].isHighSurrogate() && at + 1 < argument.size()
            && argument[at + 1].isLowSurrogate()) {
            ++at;
        } else if (argument[at].isSurrogate()) {
            return false;
        }
    }
    return true;
}
