#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace tactics {

/// One regular file open for reading, read at given positions: reads share no file position,
/// so that nothing else moving one can make them read the wrong bytes. Each system's way of
/// doing so lives in its own source file.
class RegularFile
{
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;
    RegularFile(RegularFile &&other) noexcept;
    RegularFile &operator=(RegularFile &&other) noexcept;

    /// Opens `path` if it names a regular file, closing what was open before. The path is the
    /// name's bytes as the system takes them: UTF-8 on Windows, where names are UTF-16.
    /// Anything else (nothing there, a directory, a FIFO, a pipe, a device) is refused without
    /// being opened where the system lets that be told beforehand, and the error says why.
    std::error_code open(const std::string &path);

    /// Reads up to `size` bytes from `offset` (0-based) into `buffer`, as many as one read of
    /// the system gives; `got` is 0 at the end of the file, which is no error.
    std::error_code readAt(std::uint64_t offset, unsigned char *buffer, std::size_t size,
                           std::size_t &got) const;

    bool isOpen() const { return handle != closedHandle; }

    /// Which file is open, whatever the path it was opened by: the device and inode numbers,
    /// or on Windows the volume's serial number and the file index.
    struct Identity
    {
        std::uint64_t device = 0;
        std::uint64_t file = 0;
        friend bool operator==(const Identity &, const Identity &) = default;
    };
    Identity identity() const { return openedIdentity; }

    /// Closes the file; does nothing when none is open.
    void close();

private:
    /// The system's own read, once the file is known to be open and `offset` one a file can have.
    std::error_code readOpenFileAt(std::uint64_t offset, unsigned char *buffer, std::size_t size,
                                   std::size_t &got) const;
    /// The furthest position a file can have on this system.
    static std::uint64_t largestOffset();

    static constexpr std::intptr_t closedHandle = -1;
    /// The descriptor, or on Windows the HANDLE.
    std::intptr_t handle = closedHandle;
    Identity openedIdentity;
};

} // namespace tactics
