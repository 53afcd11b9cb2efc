#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Writes an animated GIF89a that loops for ever, one frame at a time, every frame the whole
/// picture in the indices of one global palette. Only what changes from one frame to the next
/// is stored, and a frame the same as the one before only lengthens that one's time.
/// Plain C++: the programs are built for systems without a GIF library.
class GifEncoder
{
public:
    using Colour = std::array<std::uint8_t, 3>;

    /// At most 256 colours; with fewer, one more index stands for "as before", which keeps
    /// the changed rectangles small to store.
    GifEncoder(int width, int height, const std::vector<Colour> &palette);

    /// A frame of width × height palette indices, shown for `centiseconds`.
    void addFrame(const std::vector<std::uint8_t> &indices, int centiseconds);
    /// The whole file.
    std::vector<std::uint8_t> finish();

private:
    struct Box
    {
        int left = 0, top = 0, width = 0, height = 0;
    };

    /// Where `indices` differ from the frame before; nothing when they do not.
    std::optional<Box> changedBox(const std::vector<std::uint8_t> &indices) const;
    void writeHeader(const std::vector<Colour> &palette);
    void writePending();
    /// The frame's time and what stays of the frame before.
    void writeControl();
    /// The changed rectangle, compressed.
    void writeImage();

    int width;
    int height;
    int tableBits = 1;
    std::optional<std::uint8_t> transparent;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> shown; // the frame before, as a viewer shows it
    std::vector<std::uint8_t> pendingPixels;
    Box pendingBox;
    int pendingDelay = 0;
    bool hasPending = false;
};
