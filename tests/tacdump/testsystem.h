#pragma once

#include <QString>

// What the tests of tacdump find different from one system to another; one source file per
// system.

/// Makes a FIFO at `path`; empty when it was made, else why it cannot be.
QString makeFifo(const QString &path);

/// Why the captions that tacdump draws here differ from the README's, which are drawn on Linux
/// with its fonts; empty when they do not.
QString otherCaptionFonts();

/// What tacdump says of a file name that holds the lone surrogate U+D800, after the name.
QString loneSurrogateReason();

/// Gives the file at `target` the other name `link` (a hard link); empty when it was made, else
/// why not.
QString makeHardLink(const QString &target, const QString &link);

/// The name of the device that takes all it is given and keeps nothing.
QString nullDevice();
