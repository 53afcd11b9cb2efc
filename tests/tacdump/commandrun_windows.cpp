#include "tests/tacdump/commandrun.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QtGlobal>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

/// The argument's UTF-8 as text, where the three bytes that UTF-8 would give a surrogate if it
/// allowed one (ED A0 80 to ED BF BF, as argumentBytes writes a lone one) stand for that
/// surrogate: a test can give a name that Windows holds and UTF-8 cannot.
QString argumentFrom(const QByteArray &bytes)
{
    QString text;
    qsizetype from = 0;
    for (qsizetype at = 0; at + 2 < bytes.size(); ++at) {
        const auto byte = [&](qsizetype index) { return static_cast<unsigned char>(bytes[index]); };
        if (byte(at) == 0xED && byte(at + 1) >= 0xA0 && byte(at + 1) <= 0xBF
            && (byte(at + 2) & 0xC0) == 0x80) {
            text += QString::fromUtf8(bytes.mid(from, at - from));
            text += QChar(char16_t(0xD000 | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F)));
            at += 2;
            from = at + 1;
        }
    }
    return text + QString::fromUtf8(bytes.mid(from));
}

/// Waits until no process holds the file or folder open any more. Wine may tell that a program
/// has ended before it has closed its files and left its working folder, which cannot be
/// removed until then.
void waitUntilClosed(const QString &path)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const HANDLE handle
            = ::CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ, 0,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
            return;
        }
        if (::GetLastError() != ERROR_SHARING_VIOLATION) {
            return;
        }
        QThread::yieldCurrentThread();
    }
}

} // namespace

Finished runCommand(const Command &command)
{
    if (command.output == Command::Output::closed || command.output == Command::Output::brokenPipe
        || command.fileSizeLimit || command.user) {
        qFatal("a closed or broken standard output, limits and users are not run on Windows");
    }
    QProcess process;
    process.setProgram(QString::fromUtf8(command.program));
    QStringList arguments;
    for (const QByteArray &argument : command.arguments) {
        arguments << argumentFrom(argument);
    }
    process.setArguments(arguments);
    if (!command.workingDirectory.isEmpty()) {
        process.setWorkingDirectory(QString::fromUtf8(command.workingDirectory));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : command.environment) {
        if (value) {
            environment.insert(QString::fromUtf8(name), QString::fromUtf8(*value));
        } else {
            environment.remove(QString::fromUtf8(name));
        }
    }
    process.setProcessEnvironment(environment);
    if (command.output == Command::Output::file) {
        // Written from where it is, never truncated first: the file may be the program's input.
        process.setStandardOutputFile(QString::fromUtf8(command.outputFile), QIODevice::Append);
    }
    process.start();
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1)) {
        qFatal("cannot run %s: %s", command.program.constData(), qPrintable(process.errorString()));
    }
    if (command.output == Command::Output::file) {
        waitUntilClosed(QString::fromUtf8(command.outputFile));
    }
    if (!command.workingDirectory.isEmpty()) {
        waitUntilClosed(QString::fromUtf8(command.workingDirectory));
    }
    Finished finished;
    finished.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128;
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    return finished;
}
