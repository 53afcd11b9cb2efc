// The least that reporting many tactics files must cost: open each file, read its 350 player
// bytes and close it, nothing more. Prints how many files were read and the bytes' sum, so
// that no read can be left out.
//
// With --write BYTES, it also writes BYTES in all to standard output, spread evenly over the
// files: after each file its share, made by copying the file's player bytes over and over and
// written with one call, as tacdump writes a file's report. That is the least a report of that
// size costs, so that what is left of tacdump's time is the formatting. The figures then go to
// standard error.
//
// Usage: readfloor [--write BYTES] FILE...
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int firstPlayerByte = 9;
constexpr int playerBytes = 350;

/// Fills `out` with the player bytes over and over, and writes it all.
bool writeShare(std::vector<char> &out, std::size_t size, const unsigned char *bytes)
{
    out.resize(size);
    for (std::size_t done = 0; done < size; done += playerBytes) {
        std::memcpy(out.data() + done, bytes, std::min<std::size_t>(playerBytes, size - done));
    }
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::write(STDOUT_FILENO, out.data() + done, size - done);
        if (written < 0 && errno != EINTR) {
            std::perror("standard output");
            return false;
        }
        done += written > 0 ? std::size_t(written) : 0;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    unsigned long long toWrite = 0;
    if (argc > 2 && std::string_view(argv[1]) == "--write") {
        toWrite = std::strtoull(argv[2], nullptr, 10);
        first = 3;
    }
    const int files = argc - first;
    std::vector<char> out;
    unsigned long sum = 0;
    for (int index = first; index < argc; ++index) {
        const int fd = ::open(argv[index], O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            std::perror(argv[index]);
            return 1;
        }
        unsigned char bytes[playerBytes];
        const bool whole = ::pread(fd, bytes, playerBytes, firstPlayerByte) == playerBytes;
        ::close(fd);
        if (!whole) {
            std::fprintf(stderr, "%s: short\n", argv[index]);
            return 1;
        }
        for (const unsigned char byte : bytes) {
            sum += byte;
        }
        // The first files take one byte more until the remainder is used up.
        const unsigned long long share
            = toWrite / files + (static_cast<unsigned long long>(index - first) < toWrite % files);
        if (toWrite > 0 && !writeShare(out, share, bytes)) {
            return 1;
        }
    }
    std::fprintf(toWrite > 0 ? stderr : stdout, "files=%d sum=%lu written=%llu\n", files, sum,
                 toWrite);
    return 0;
}
