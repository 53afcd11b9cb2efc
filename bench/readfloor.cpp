// The least that reporting many tactics files must cost: open each file, read its 350 player
// bytes and close it, nothing more. Prints how many files were read and the bytes' sum, so
// that no read can be left out.
//
// Usage: readfloor FILE...
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    constexpr int firstPlayerByte = 9;
    constexpr int playerBytes = 350;
    unsigned long sum = 0;
    for (int index = 1; index < argc; ++index) {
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
    }
    std::printf("files=%d sum=%lu\n", argc - 1, sum);
    return 0;
}
