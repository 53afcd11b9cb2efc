#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A GIF read by the letter of its LZW rules: a frame whose data lacks the end code, goes on
/// past it, names a code not yet in the table or fills the wrong number of pixels is refused.
/// Standard C++, for every system the tests run on.
struct StrictGif
{
    using Colour = std::array<std::uint8_t, 3>;

    struct Frame
    {
        int left = 0, top = 0, width = 0, height = 0;
        int delay = 0; // centiseconds
        int disposal = 0;
        std::optional<int> transparent;
        std::vector<std::uint8_t> indices;
        /// The next free code of the decoder's table when the end code came, and the width it
        /// was read at.
        int tableEnd = 0;
        int endCodeWidth = 0;
    };

    int width = 0, height = 0;
    std::vector<Colour> palette;
    /// The NETSCAPE2.0 loop count (0: for ever); nothing when the file has none.
    std::optional<int> loops;
    std::vector<Frame> frames;
    /// Why the file was refused; empty when it was read whole.
    std::string error;

    /// The frames up to `last` laid over each other, as a viewer shows `last`, in palette
    /// indices; what no frame covered is -1.
    std::vector<int> shown(std::size_t last) const;
};

StrictGif decodeStrictly(const std::vector<std::uint8_t> &bytes);
