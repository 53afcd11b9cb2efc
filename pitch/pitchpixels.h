#pragma once

class QImage;

/// The pitch picture as compiled into the program from its GIF at build time: a palette
/// image over static data, read through no image reader.
QImage pitchPixels();
