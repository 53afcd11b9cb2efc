#include "tactics/tacticsfile.h"

#include "tactics/regularfile.h"
#include "tactics/systemerror.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tactics {

namespace {

class TacticsCategory final : public std::error_category
{
public:
    const char *name() const noexcept override { return "tactics"; }
    std::string message(int condition) const override
    {
        switch (static_cast<TacticsError>(condition)) {
        case TacticsError::NotRegularFile:
            return "Not a regular file";
        case TacticsError::EndOfFile:
            return "The file ends before this byte";
        case TacticsError::TooLong:
            return "Too long for a tactics file (over 64 KiB)";
        }
        return "Unknown error";
    }
};

} // namespace

const std::error_category &tacticsCategory()
{
    static const TacticsCategory category;
    return category;
}

std::error_code make_error_code(TacticsError error)
{
    return { static_cast<int>(error), tacticsCategory() };
}

TacticsFile::~TacticsFile()
{
    Close();
}

TacticsFile::TacticsFile(TacticsFile &&other) noexcept
    : fd(std::exchange(other.fd, -1))
    , identity(other.identity)
{
}

TacticsFile &TacticsFile::operator=(TacticsFile &&other) noexcept
{
    if (this != &other) {
        Close();
        fd = std::exchange(other.fd, -1);
        identity = other.identity;
    }
    return *this;
}

std::error_code TacticsFile::Open(const std::string &path)
{
    Close();
    struct stat status
    {
    };
    if (const std::error_code error = openRegularFile(path, fd, &status)) {
        return error;
    }
    identity
        = { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino) };
    return {};
}

std::optional<CellCode> TacticsFile::ReadByteAt(FilePosition position) const
{
    std::error_code ignored;
    return ReadByteAt(position, ignored);
}

std::optional<CellCode> TacticsFile::ReadByteAt(FilePosition position,
                                                std::error_code &reason) const
{
    if (fd < 0) {
        reason = std::make_error_code(std::errc::bad_file_descriptor);
        return std::nullopt;
    }
    if (position < 1) {
        reason = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    unsigned char byte = 0;
    ssize_t got = 0;
    do {
        got = ::pread(fd, &byte, 1, static_cast<off_t>(position) - 1);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        reason = lastSystemError();
        return std::nullopt;
    }
    if (got == 0) {
        reason = TacticsError::EndOfFile;
        return std::nullopt;
    }
    reason.clear();
    return byte;
}

std::vector<CellCode> TacticsFile::readBytesAt(FilePosition position, int count,
                                               std::error_code &reason) const
{
    if (fd < 0) {
        reason = std::make_error_code(std::errc::bad_file_descriptor);
        return {};
    }
    if (position < 1 || count < 0) {
        reason = std::make_error_code(std::errc::invalid_argument);
        return {};
    }
    std::vector<CellCode> bytes(static_cast<std::size_t>(count));
    std::size_t got = 0;
    reason.clear();
    while (got < bytes.size()) {
        const ssize_t read = ::pread(fd, bytes.data() + got, bytes.size() - got,
                                     static_cast<off_t>(position) - 1 + static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            reason = lastSystemError();
            return {};
        }
        if (read == 0) {
            reason = TacticsError::EndOfFile;
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return bytes;
}

void TacticsFile::Close()
{
    if (fd >= 0) {
        ::close(std::exchange(fd, -1));
    }
}

} // namespace tactics
