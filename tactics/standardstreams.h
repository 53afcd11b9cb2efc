#pragma once

namespace tactics {

/// Readies the standard streams of a program that writes to them, before anything else runs.
/// A closed descriptor 0 to 2 is given /dev/null opened for reading only, so that no file
/// opened later takes its place and a write to a closed standard output still fails (EBADF).
/// A reader that has gone (a broken pipe) or a file size limit makes a write fail, to be
/// reported like any other failed write, instead of ending the program without a word.
/// Standard output carries bytes as they are written, with no line ends translated.
void setUpStandardStreams();

} // namespace tactics
