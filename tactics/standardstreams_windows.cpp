#include "tactics/standardstreams.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace tactics {

// Files here are opened as handles, never as the C library's numbered descriptors, so none can
// take the place of a closed standard stream; a broken pipe is already a failed write. What is
// left is the C library's text mode, which would turn each "\n" written into "\r\n".
void setUpStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace tactics
