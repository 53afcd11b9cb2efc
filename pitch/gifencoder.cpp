/*
 * Builds a looping GIF89a in memory. The constructor writes the header and global palette, each
 * addFrame compares its frame with the one last shown, and finish writes the held frame and the
 * trailer. A changed frame is held as pending until the next changed frame arrives, because
 * identical frames in between only add their time to it. Each frame is stored as its changed
 * rectangle, with pixels equal to the frame before swapped for the spare index. The rectangle is
 * then LZW-compressed through LzwWriter and BitPacker into sub-blocks of at most 255 bytes.
 */
#include "pitch/gifencoder.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The highest 12-bit code, the widest GIF allows; when it is assigned, the writer clears its
// table.
constexpr int maxCode = 4095;

// Little-endian, as GIF stores numbers: 300 becomes 0x2C, then 0x01.
void put16(std::vector<std::uint8_t> &bytes, int value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

/// Codes packed least significant bit first, as GIF stores them.
class BitPacker
{
public:
    void put(int code, int size)
    {
        // Fewer than 8 bits wait between calls and a code has at most 12, so the 32 bits never
        // overflow.
        pending |= static_cast<std::uint32_t>(code) << count;
        count += size;
        while (count >= 8) {
            packed.push_back(static_cast<std::uint8_t>(pending & 0xFF));
            pending >>= 8;
            count -= 8;
        }
    }
    std::vector<std::uint8_t> finish()
    {
        // The last partial byte goes out with its unused high bits as zero.
        if (count > 0) {
            packed.push_back(static_cast<std::uint8_t>(pending & 0xFF));
        }
        // Moves the bytes out, so each packer is finished once.
        return std::move(packed);
    }

private:
    std::vector<std::uint8_t> packed;
    std::uint32_t pending = 0;
    int count = 0;
};

/// GIF's LZW: each code names the longest run of pixels seen before, and a new run is named
/// after each code written; the table starts afresh whenever it is full.
class LzwWriter
{
public:
    explicit LzwWriter(int minCodeSize)
        : minCodeSize(minCodeSize)
        , clearCode(1 << minCodeSize)
    {
        clear();
    }

    std::vector<std::uint8_t> compress(const std::vector<std::uint8_t> &pixels)
    {
        // The pixels must not be empty; addFrame always hands over at least one.
        int current = pixels.front();
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            // The current code (at most 12 bits) followed by the next pixel, so each
            // prefix-and-pixel pair gets its own key.
            const std::uint32_t key = static_cast<std::uint32_t>(current) << 8 | pixels[i];
            if (const auto found = table.find(key); found != table.end()) {
                current = found->second;
                continue;
            }
            out.put(current, codeSize);
            firstAfterClear = false;
            addCode(key);
            current = pixels[i];
        }
        out.put(current, codeSize);
        // A decoder adds an entry for the last code too, unless it came first after a clear,
        // and reads the end code at the width that entry may have grown to.
        if (!firstAfterClear && lastCode + 1 == 1 << codeSize && codeSize < 12) {
            // For example, at width 3 with lastCode 7, the decoder's entry 8 needs four bits, so
            // the end code is written in four.
            ++codeSize;
        }
        out.put(clearCode + 1, codeSize);
        return out.finish();
    }

private:
    void clear()
    {
        // Written at the width in use before the reset, which is 12 bits when the table filled up.
        out.put(clearCode, codeSize);
        table.clear();
        codeSize = minCodeSize + 1;
        lastCode = clearCode + 1;
        firstAfterClear = true;
    }

    void addCode(std::uint32_t key)
    {
        table.emplace(key, ++lastCode);
        // Adding code 8 at width 3 makes the width 4 for the codes that follow.
        if (lastCode >= (1 << codeSize)) {
            ++codeSize;
        }
        if (lastCode == maxCode) {
            clear();
        }
    }

    const int minCodeSize;
    const int clearCode;
    int codeSize = minCodeSize + 1;
    // The code given out last; new codes start at clearCode + 2.
    int lastCode = 0;
    // True until a code has been written since the last clear.
    bool firstAfterClear = true;
    BitPacker out;
    std::unordered_map<std::uint32_t, int> table;
};

} // namespace

GifEncoder::GifEncoder(int width, int height, const std::vector<Colour> &palette)
    : width(width)
    , height(height)
{
    // With fewer than 256 colours, index palette.size() becomes the spare index: 200 colours give
    // index 200.
    if (palette.size() < 256) {
        transparent = static_cast<std::uint8_t>(palette.size());
    }
    const std::size_t entries = palette.size() + (transparent ? 1 : 0);
    // The smallest power of two holding all entries: 5 colours plus the spare make 6, which gives
    // 3 bits, 8 entries.
    while ((std::size_t(1) << tableBits) < entries) {
        ++tableBits;
    }
    writeHeader(palette);
}

void GifEncoder::writeHeader(const std::vector<Colour> &palette)
{
    const char signature[] = "GIF89a";
    bytes.insert(bytes.end(), signature, signature + 6);
    put16(bytes, width);
    put16(bytes, height);
    // The top bit marks a global table; colour resolution and table size both store tableBits - 1,
    // so 3 bits gives 0xA2.
    bytes.push_back(static_cast<std::uint8_t>(0x80 | (tableBits - 1) << 4 | (tableBits - 1)));
    bytes.push_back(0); // background colour
    bytes.push_back(0); // pixel aspect ratio
    for (std::size_t i = 0; i < (std::size_t(1) << tableBits); ++i) {
        // Entries past the palette, the spare index among them, are padded with black.
        const Colour colour = i < palette.size() ? palette[i] : Colour {};
        bytes.insert(bytes.end(), colour.begin(), colour.end());
    }
    // Loops for ever.
    const char loop[] = "\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00";
    // Drops the literal's terminating NUL; the zero bytes inside it are kept because the length
    // comes from sizeof.
    bytes.insert(bytes.end(), loop, loop + sizeof loop - 1);
}

std::optional<GifEncoder::Box>
GifEncoder::changedBox(const std::vector<std::uint8_t> &indices) const
{
    // The first frame has nothing to differ from, so all of it is stored.
    if (shown.empty()) {
        return Box { 0, 0, width, height };
    }
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * width + x;
            // The box spans every differing pixel: differences at (3,2) and (5,4) give left 3, top
            // 2, width 3, height 3.
            if (indices[at] != shown[at]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return Box { left, top, right - left + 1, bottom - top + 1 };
}

void GifEncoder::addFrame(const std::vector<std::uint8_t> &indices, int centiseconds)
{
    const std::optional<Box> box = changedBox(indices);
    if (!box) {
        // Goes to the frame still held, whose time is not yet written.
        pendingDelay += centiseconds;
        return;
    }
    // The held frame is written only now that no more time can be added to it.
    writePending();
    pendingBox = *box;
    pendingPixels.clear();
    for (int y = box->top; y < box->top + box->height; ++y) {
        for (int x = box->left; x < box->left + box->width; ++x) {
            const std::size_t at = std::size_t(y) * width + x;
            const bool same = !shown.empty() && indices[at] == shown[at];
            // Without a spare index, an unchanged pixel keeps its own index.
            pendingPixels.push_back(same && transparent ? *transparent : indices[at]);
        }
    }
    pendingDelay = centiseconds;
    hasPending = true;
    shown = indices;
}

void GifEncoder::writePending()
{
    if (!hasPending) {
        return;
    }
    hasPending = false;
    writeControl();
    writeImage();
}

void GifEncoder::writeControl()
{
    // Drawn over the frame before, which stays.
    const int flags = 1 << 2 | (transparent ? 1 : 0);
    const std::uint8_t control[] = { 0x21, 0xF9, 0x04, static_cast<std::uint8_t>(flags) };
    bytes.insert(bytes.end(), control, control + sizeof control);
    // The field has 16 bits, so longer times are cut to 65535 hundredths.
    put16(bytes, std::min(pendingDelay, 0xFFFF));
    bytes.push_back(transparent.value_or(0));
    bytes.push_back(0);
}

void GifEncoder::writeImage()
{
    bytes.push_back(0x2C);
    put16(bytes, pendingBox.left);
    put16(bytes, pendingBox.top);
    put16(bytes, pendingBox.width);
    put16(bytes, pendingBox.height);
    bytes.push_back(0); // no local palette, not interlaced
    // GIF needs a minimum code size of at least 2, so a 1-bit palette still codes at 2.
    const int minCodeSize = std::max(2, tableBits);
    bytes.push_back(static_cast<std::uint8_t>(minCodeSize));
    const std::vector<std::uint8_t> data = LzwWriter(minCodeSize).compress(pendingPixels);
    // 600 bytes of data go out as blocks of 255, 255 and 90, each after its length.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), data.begin() + at, data.begin() + at + length);
    }
    // A zero-length block ends the image data.
    bytes.push_back(0);
}

std::vector<std::uint8_t> GifEncoder::finish()
{
    writePending();
    // The GIF trailer; the bytes are moved out, so finish is called once.
    bytes.push_back(0x3B);
    return std::move(bytes);
}
