/*
 * Gives the tactics errors their own error_category and reads single bytes or runs of bytes, at
 * 1-based positions, from a file held open in a RegularFile. make_error_code lets a TacticsError
 * be assigned to a std::error_code, as readBytesAt does for EndOfFile. Each read checks that the
 * file is open and the position is valid before reading; it reports why it failed through
 * `reason`, which is cleared on success.
 */
#include "tactics/tacticsfile.h"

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
        // A value outside the enumeration falls past the switch to here.
        return "Unknown error";
    }
};

} // namespace

const std::error_category &tacticsCategory()
{
    // A single instance is made on the first call, so every tactics code carries the same category
    // and codes compare equal.
    static const TacticsCategory category;
    return category;
}

std::error_code make_error_code(TacticsError error)
{
    return { static_cast<int>(error), tacticsCategory() };
}

std::error_code TacticsFile::Open(const std::string &path)
{
    return file.open(path);
}

std::optional<CellCode> TacticsFile::ReadByteAt(FilePosition position) const
{
    std::error_code ignored;
    // The reason is discarded: the caller sees only whether a byte came back.
    return ReadByteAt(position, ignored);
}

std::optional<CellCode> TacticsFile::ReadByteAt(FilePosition position,
                                                std::error_code &reason) const
{
    if (!isOpen()) {
        reason = std::make_error_code(std::errc::bad_file_descriptor);
        return std::nullopt;
    }
    // Positions start at 1, so anything below 1 is refused rather than wrapped when one is
    // subtracted.
    if (position < 1) {
        reason = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    unsigned char byte = 0;
    std::size_t got = 0;
    if (const std::error_code error
        = file.readAt(static_cast<std::uint64_t>(position) - 1, &byte, 1, got)) {
        reason = error;
        return std::nullopt;
    }
    // readAt treats the end of the file as no error, so it is turned into EndOfFile here.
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
    if (!isOpen()) {
        reason = std::make_error_code(std::errc::bad_file_descriptor);
        return {};
    }
    if (position < 1 || count < 0) {
        reason = std::make_error_code(std::errc::invalid_argument);
        return {};
    }
    // A count of 0 gives an empty vector with the reason cleared.
    std::vector<CellCode> bytes(static_cast<std::size_t>(count));
    std::size_t got = 0;
    reason.clear();
    // A loop, since one readAt may return fewer bytes than were asked for.
    while (got < bytes.size()) {
        std::size_t read = 0;
        if (const std::error_code error
            = file.readAt(static_cast<std::uint64_t>(position) - 1 + got, bytes.data() + got,
                          bytes.size() - got, read)) {
            reason = error;
            return {};
        }
        if (read == 0) {
            // The bytes read so far are still returned: a 10-byte file read from position 9 for 5
            // bytes gives 2 bytes with EndOfFile, so callers must check `reason` even when the
            // result is not empty.
            reason = TacticsError::EndOfFile;
            break;
        }
        got += read;
    }
    bytes.resize(got);
    return bytes;
}

void TacticsFile::Close()
{
    file.close();
}

} // namespace tactics
