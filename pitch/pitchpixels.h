#pragma once

class QImage;

/// The pitch picture as compiled into the program from its GIF at build time: an image over
/// the program's own read-only pixels, read through no image reader.
QImage pitchPixels();
