#include "tactics/regularfile.h"

#include <utility>

// What every system shares; opening, reading and closing live in each system's own file.

namespace tactics {

RegularFile::~RegularFile()
{
    close();
}

RegularFile::RegularFile(RegularFile &&other) noexcept
    : handle(std::exchange(other.handle, closedHandle))
    , openedIdentity(other.openedIdentity)
{
}

RegularFile &RegularFile::operator=(RegularFile &&other) noexcept
{
    if (this != &other) {
        close();
        handle = std::exchange(other.handle, closedHandle);
        openedIdentity = other.openedIdentity;
    }
    return *this;
}

std::error_code RegularFile::readAt(std::uint64_t offset, unsigned char *buffer, std::size_t size,
                                    std::size_t &got) const
{
    got = 0;
    if (!isOpen()) {
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    // A position that no file can have is an error, not the end of the file.
    if (offset > largestOffset()) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    return readOpenFileAt(offset, buffer, size, got);
}

} // namespace tactics
