#pragma once

namespace tactics {

/// Makes sure that descriptors 0 to 2 are taken: a closed one is given /dev/null opened
/// for reading only, so that no file opened later takes its place, and a write to a closed
/// standard output still fails (EBADF).
void holdStandardDescriptors();

} // namespace tactics
