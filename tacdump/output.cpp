#include "tacdump/output.h"

#include "tactics/systemerror.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype bufferSize = 1 << 16;

using tactics::lastSystemError;

std::error_code writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastSystemError();
        }
        data += written;
        size -= written;
    }
    return {};
}

std::error_code closeChecked(int fd)
{
    // Linux releases the descriptor even when close fails; it must not be closed again.
    return ::close(fd) == 0 || errno == EINTR ? std::error_code() : lastSystemError();
}

/// A device or a FIFO: opened as it is, never created or truncated.
std::error_code writeInPlace(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return lastSystemError();
    }
    std::error_code error = writeAll(fd, bytes.constData(), bytes.size());
    if (const std::error_code closing = closeChecked(fd); !error) {
        error = closing;
    }
    return error;
}

} // namespace

StandardOutput::StandardOutput()
{
    buffer.reserve(bufferSize);
}

void StandardOutput::write(const QByteArray &bytes)
{
    if (error) {
        return;
    }
    // A large piece goes out as it is, not copied into the buffer first.
    if (buffer.size() + bytes.size() > bufferSize) {
        flush();
    }
    if (bytes.size() >= bufferSize / 2) {
        if (!error) {
            error = writeAll(STDOUT_FILENO, bytes.constData(), bytes.size());
        }
        return;
    }
    buffer += bytes;
}

void StandardOutput::flush()
{
    if (!error) {
        error = writeAll(STDOUT_FILENO, buffer.constData(), buffer.size());
    }
    buffer.clear();
}

std::error_code StandardOutput::finish()
{
    flush();
    if (const std::error_code closing = closeChecked(STDOUT_FILENO); !error) {
        error = closing;
    }
    return error;
}

std::error_code writeWholeFile(const QByteArray &path, const QByteArray &bytes,
                               tactics::ReplaceLosses &refused)
{
    if (path == "-") {
        StandardOutput out;
        out.write(bytes);
        return out.finish();
    }
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        return writeInPlace(path, bytes);
    }
    // Nobody is there to ask: what the new picture could not keep leaves the old one as it is.
    return tactics::replaceFile(path.toStdString(),
                                std::string_view(bytes.constData(), bytes.size()),
                                [&refused](const tactics::ReplaceLosses &losses) {
                                    refused = losses;
                                    return false;
                                });
}

std::optional<tactics::TacticsFile::Identity> outputIdentity(const QByteArray &path)
{
    struct stat status
    {
    };
    const int found
        = path == "-" ? ::fstat(STDOUT_FILENO, &status) : ::stat(path.constData(), &status);
    if (found != 0) {
        return std::nullopt;
    }
    return tactics::TacticsFile::Identity { static_cast<std::uint64_t>(status.st_dev),
                                            static_cast<std::uint64_t>(status.st_ino) };
}
