#include "pitch/gifencoder.h"
#include "tests/support/strictgif.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<GifEncoder::Colour> greys(int count)
{
    std::vector<GifEncoder::Colour> palette;
    for (int i = 0; i < count; ++i) {
        palette.push_back({ std::uint8_t(i), std::uint8_t(i), std::uint8_t(i) });
    }
    return palette;
}

/// Bytes in which no two neighbours come twice (a de Bruijn sequence of pairs): every LZW code
/// is one pixel, and each adds one entry to the table.
std::vector<std::uint8_t> pairsNeverRepeated(std::size_t count)
{
    std::vector<std::uint8_t> sequence;
    std::vector<int> word(3, 0);
    std::function<void(int, int)> lyndon = [&](int t, int p) {
        if (t > 2) {
            if (2 % p == 0) {
                sequence.insert(sequence.end(), word.begin() + 1, word.begin() + 1 + p);
            }
            return;
        }
        word[t] = word[t - p];
        lyndon(t + 1, p);
        for (int j = word[t - p] + 1; j < 256; ++j) {
            word[t] = j;
            lyndon(t + 1, t);
        }
    };
    lyndon(1, 1);
    sequence.resize(count);
    return sequence;
}

std::vector<std::uint8_t> oneFrame(const std::vector<std::uint8_t> &pixels)
{
    GifEncoder gif(int(pixels.size()), 1, greys(256));
    gif.addFrame(pixels, 10);
    return gif.finish();
}

} // namespace

class TableEnd : public testing::TestWithParam<int>
{
};

// 256 colours: the table starts with 258 codes, and n single-pixel codes leave 257 + n.
TEST_P(TableEnd, EndCodeIsWhereADecoderLooksForIt)
{
    const int tableEnd = GetParam();
    const std::vector<std::uint8_t> pixels = pairsNeverRepeated(std::size_t(tableEnd - 257));
    const StrictGif gif = decodeStrictly(oneFrame(pixels));
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.frames.size(), 1u);
    EXPECT_EQ(gif.frames[0].indices, pixels);
    EXPECT_EQ(gif.frames[0].tableEnd, tableEnd);
}

INSTANTIATE_TEST_SUITE_P(AroundEachWidening, TableEnd,
                         testing::Values(511, 512, 513, 1023, 1024, 1025, 2047, 2048, 2049,
                                         4095));

TEST(GifEncoder, EndCodeAfterAFullTableAndAClear)
{
    // At 4095 entries the table starts afresh; the data still ends at the right width.
    for (const std::size_t count : { 4096 - 257 + 1, 4096 - 257 + 2, 4096 - 257 + 300 }) {
        const std::vector<std::uint8_t> pixels = pairsNeverRepeated(count);
        const StrictGif gif = decodeStrictly(oneFrame(pixels));
        ASSERT_EQ(gif.error, "") << count;
        EXPECT_EQ(gif.frames[0].indices, pixels) << count;
    }
}

TEST(GifEncoder, LoopsForEverAndKeepsEachFrameUnderTheNext)
{
    GifEncoder encoder(3, 2, greys(4));
    encoder.addFrame({ 0, 1, 2, 3, 0, 1 }, 10);
    encoder.addFrame({ 0, 1, 2, 3, 3, 1 }, 10);
    encoder.addFrame({ 2, 1, 2, 3, 3, 1 }, 10);
    const StrictGif gif = decodeStrictly(encoder.finish());
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.loops, 0);
    ASSERT_EQ(gif.frames.size(), 3u);
    for (const StrictGif::Frame &frame : gif.frames) {
        // 1: left in place, so the next frame's unchanged pixels show it.
        EXPECT_EQ(frame.disposal, 1);
    }
    EXPECT_EQ(gif.shown(2), (std::vector<int> { 2, 1, 2, 3, 3, 1 }));
}

TEST(GifEncoder, LongHoldsKeepTheirWholeTime)
{
    GifEncoder encoder(2, 1, greys(2));
    encoder.addFrame({ 0, 1 }, 10);
    for (int i = 0; i < 30; ++i) {
        encoder.addFrame({ 1, 1 }, 40); // the same frame: one held 12 s
    }
    encoder.addFrame({ 1, 0 }, 300);
    const StrictGif gif = decodeStrictly(encoder.finish());
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_EQ(gif.frames[0].delay, 10);
    EXPECT_EQ(gif.frames[1].delay, 1200);
    EXPECT_EQ(gif.frames[2].delay, 300);
}
