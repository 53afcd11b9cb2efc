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

} // namespace tactics
