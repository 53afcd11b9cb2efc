#pragma once

/// The Qt platform that draws tacdump's pictures into images: one that needs no display and
/// finds the system's fonts for the captions. One source file per system.
const char *drawingPlatform();
