#pragma once

#include <optional>

/// The fewest bits per pixel a window may have: below this Qt cannot paint on X11, so that
/// windows stay black and a dialog's text layout crashes.
constexpr int leastDisplayDepth = 16;

/// The primary screen's bits per pixel when they are fewer than leastDisplayDepth; nothing
/// when the display will do. Asked once the application object exists.
std::optional<int> tooShallowDisplayDepth();
