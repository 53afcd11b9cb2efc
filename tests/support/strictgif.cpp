/*
 * decodeStrictly walks a GIF's header, global palette and blocks with a byte Reader, carries the
 * delay, disposal and transparency of a graphic control block into the next image, and decodes
 * each image's LZW data with a BitReader into palette indices. Any breach throws Refused;
 * decodeStrictly catches it and keeps its text, with the count of frames already stored, in
 * `error`, along with those frames. `shown` then lays the frames over each other.
 */
#include "tests/support/strictgif.h"

#include <stdexcept>
#include <utility>

namespace {

// Its own type, so that only refusals of the format are caught and turned into `error`.
class Refused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Reader
{
public:
    explicit Reader(const std::vector<std::uint8_t> &bytes)
        : bytes(bytes)
    {
    }

    std::uint8_t byte()
    {
        if (at >= bytes.size()) {
            throw Refused("the file ends early");
        }
        return bytes[at++];
    }
    int word()
    {
        const int low = byte();
        return low | byte() << 8;
    }
    /// The data sub-blocks up to their zero-length end, joined.
    std::vector<std::uint8_t> blocks()
    {
        std::vector<std::uint8_t> data;
        // A sub-block is a length byte and that many bytes; a zero length ends the chain, e.g. 02
        // aa bb 01 cc 00 joins to aa bb cc.
        for (int length = byte(); length != 0; length = byte()) {
            for (int i = 0; i < length; ++i) {
                data.push_back(byte());
            }
        }
        return data;
    }
    bool atEnd() const { return at >= bytes.size(); }

private:
    const std::vector<std::uint8_t> &bytes;
    std::size_t at = 0;
};

/// Codes least significant bit first; refuses to read past the data.
class BitReader
{
public:
    explicit BitReader(const std::vector<std::uint8_t> &data)
        : data(data)
    {
    }
    int code(int width)
    {
        int value = 0;
        for (int bit = 0; bit < width; ++bit, ++position) {
            // `position` counts bits; a code is refused if any of its bits lies past the last
            // byte.
            if (position / 8 >= data.size()) {
                throw Refused("the frame's data ends without the end code");
            }
            value |= (data[position / 8] >> (position % 8) & 1) << bit;
        }
        return value;
    }
    /// Whole bytes left after the one holding the last bit read.
    std::size_t bytesLeft() const { return data.size() - (position + 7) / 8; }

private:
    const std::vector<std::uint8_t> &data;
    std::size_t position = 0;
};

/// GIF's LZW as the format defines it: a code past the clear and end codes adds the
/// string before it and the first pixel of its own; the width grows as the next free code
/// needs another bit, up to 12.
void decompress(const std::vector<std::uint8_t> &data, int minCodeSize, StrictGif::Frame &frame)
{
    if (minCodeSize < 2 || minCodeSize > 8) {
        throw Refused("a minimum code size out of range");
    }
    // With minCodeSize 2, codes 0 to 3 are pixels, 4 clears and 5 ends, and the first code is read
    // 3 bits wide.
    const int clear = 1 << minCodeSize, end = clear + 1;
    std::vector<std::vector<std::uint8_t>> table;
    int width = minCodeSize + 1;
    const auto reset = [&] {
        table.clear();
        for (int i = 0; i < clear + 2; ++i) {
            table.push_back({ std::uint8_t(i) });
        }
        width = minCodeSize + 1;
    };
    reset();
    BitReader bits(data);
    std::optional<int> previous;
    const std::size_t expected = std::size_t(frame.width) * frame.height;
    for (;;) {
        const int code = bits.code(width);
        if (code == clear) {
            reset();
            previous.reset();
            continue;
        }
        if (code == end) {
            frame.tableEnd = int(table.size());
            frame.endCodeWidth = width;
            break;
        }
        std::vector<std::uint8_t> string;
        // A known code gives its own string; the code about to be added gives the previous string
        // plus its own first pixel; any higher code, or that one right after a clear, is refused.
        if (code < int(table.size())) {
            string = table[code];
        } else if (code == int(table.size()) && previous) {
            string = table[*previous];
            string.push_back(string.front());
        } else {
            throw Refused("a code not yet in the table");
        }
        // Every code but the first after a clear adds the previous string plus this one's first
        // pixel; the table stops at 4096 entries, the most 12 bits can name.
        if (previous && table.size() < 4096) {
            std::vector<std::uint8_t> added = table[*previous];
            added.push_back(string.front());
            table.push_back(std::move(added));
        }
        // With minCodeSize 2 the table starts at 6 entries; once the eighth is added, the next
        // code is read 4 bits wide. At 12 bits the width stays, even with a full table.
        if (int(table.size()) == 1 << width && width < 12) {
            ++width;
        }
        frame.indices.insert(frame.indices.end(), string.begin(), string.end());
        // Checked as each string is added, so an overfull frame is refused at the code that
        // overfills it.
        if (frame.indices.size() > expected) {
            throw Refused("more pixels than the frame holds");
        }
        previous = code;
    }
    if (frame.indices.size() != expected) {
        throw Refused("fewer pixels than the frame holds");
    }
    // Only the padding bits in the byte that holds the end code's last bit may remain; one whole
    // byte more is refused.
    if (bits.bytesLeft() != 0) {
        throw Refused("data after the end code");
    }
}

void readExtension(Reader &reader, StrictGif &gif, StrictGif::Frame &next)
{
    const int label = reader.byte();
    const std::vector<std::uint8_t> first = [&] {
        std::vector<std::uint8_t> block(reader.byte());
        for (auto &b : block) {
            b = reader.byte();
        }
        return block;
    }();
    if (label == 0xF9) {
        if (first.size() != 4) {
            throw Refused("a graphic control block of the wrong size");
        }
        // Bits 2 to 4 of the packed byte give the disposal and bit 0 says the last byte is the
        // transparent index; bytes 1 and 2 are the delay, low first.
        next.disposal = first[0] >> 2 & 7;
        next.delay = first[1] | first[2] << 8;
        if (first[0] & 1) {
            next.transparent = first[3];
        }
    }
    const std::vector<std::uint8_t> rest = reader.blocks();
    if (label == 0xFF && std::string(first.begin(), first.end()) == "NETSCAPE2.0") {
        if (rest.size() != 3 || rest[0] != 1) {
            throw Refused("a loop block of the wrong form");
        }
        gif.loops = rest[1] | rest[2] << 8;
    }
}

void readImage(Reader &reader, StrictGif &gif, StrictGif::Frame frame)
{
    frame.left = reader.word();
    frame.top = reader.word();
    frame.width = reader.word();
    frame.height = reader.word();
    if (frame.width == 0 || frame.height == 0 || frame.left + frame.width > gif.width
        || frame.top + frame.height > gif.height) {
        throw Refused("a frame outside the picture");
    }
    const int flags = reader.byte();
    if (flags & 0x80) {
        // A local palette of 3 × 2^(n+1) bytes is skipped: indices are checked against the global
        // palette only.
        for (int i = 0; i < 3 << ((flags & 7) + 1); ++i) {
            reader.byte();
        }
    }
    const int minCodeSize = reader.byte();
    decompress(reader.blocks(), minCodeSize, frame);
    for (const std::uint8_t index : frame.indices) {
        // A transparent index may lie past the palette, since it is never drawn.
        if (index >= gif.palette.size() && frame.transparent != index) {
            throw Refused("an index past the palette");
        }
    }
    gif.frames.push_back(std::move(frame));
}

void read(Reader &reader, StrictGif &gif)
{
    std::string signature;
    for (int i = 0; i < 6; ++i) {
        signature += char(reader.byte());
    }
    if (signature != "GIF89a" && signature != "GIF87a") {
        throw Refused("not a GIF");
    }
    gif.width = reader.word();
    gif.height = reader.word();
    const int flags = reader.byte();
    reader.byte(); // background
    reader.byte(); // aspect
    if (flags & 0x80) {
        // The size field n means 2^(n+1) colours: e.g. 7 gives 256.
        gif.palette.resize(std::size_t(1) << ((flags & 7) + 1));
        for (auto &colour : gif.palette) {
            colour = { reader.byte(), reader.byte(), reader.byte() };
        }
    }
    StrictGif::Frame next;
    for (;;) {
        const int introducer = reader.byte();
        if (introducer == 0x3B) {
            break;
        }
        if (introducer == 0x21) {
            readExtension(reader, gif, next);
        } else if (introducer == 0x2C) {
            // std::exchange hands the gathered control data to this image and starts the next with
            // defaults, so a control block applies to one image only.
            readImage(reader, gif, std::exchange(next, {}));
        } else {
            throw Refused("an unknown block");
        }
    }
    if (!reader.atEnd()) {
        throw Refused("bytes after the trailer");
    }
}

} // namespace

StrictGif decodeStrictly(const std::vector<std::uint8_t> &bytes)
{
    StrictGif gif;
    Reader reader(bytes);
    try {
        read(reader, gif);
    } catch (const Refused &refused) {
        gif.error = std::string(refused.what()) + " (frame " + std::to_string(gif.frames.size())
            + ")";
    }
    return gif;
}

std::vector<int> StrictGif::shown(std::size_t last) const
{
    // Later frames overwrite earlier ones wherever their index is not the frame's transparent one;
    // a `last` past the final frame lays them all.
    std::vector<int> pixels(std::size_t(width) * height, -1);
    for (std::size_t i = 0; i <= last && i < frames.size(); ++i) {
        const Frame &frame = frames[i];
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const int index = frame.indices[std::size_t(y) * frame.width + x];
                if (index != frame.transparent) {
                    pixels[std::size_t(frame.top + y) * width + frame.left + x] = index;
                }
            }
        }
    }
    return pixels;
}
