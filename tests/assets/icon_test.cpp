#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

QString assetPath(const char *name)
{
    return QStringLiteral(ASSETS_DIR "/") + QLatin1String(name);
}

int le16(const QByteArray &bytes, qsizetype at)
{
    return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8;
}

int le32(const QByteArray &bytes, qsizetype at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

// The AND mask of the icon image whose bitmap starts at `offset`, top row first; true where
// the pixel is see-through.
std::vector<bool> andMask(const QByteArray &bytes, int offset, int depth)
{
    const int palette = depth == 8 ? 256 * 4 : 0;
    const int maskStart = offset + 40 + palette + 32 * ((32 * depth + 31) / 32 * 4);
    std::vector<bool> mask(32 * 32);
    for (int row = 0; row < 32; ++row) {
        for (int x = 0; x < 32; ++x) {
            const auto byte = static_cast<quint8>(bytes[maskStart + row * 4 + x / 8]);
            mask[static_cast<std::size_t>((31 - row) * 32 + x)] = byte & (0x80 >> (x % 8));
        }
    }
    return mask;
}

std::vector<QImage> iconImages()
{
    QImageReader reader(assetPath("tacview.ico"));
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

} // namespace

TEST(Icon, HoldsTheSamePictureIn256ColoursAnd24BitColour)
{
    QFile file(assetPath("tacview.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 6 + 2 * 16);
    EXPECT_EQ(le16(bytes, 0), 0);
    EXPECT_EQ(le16(bytes, 2), 1) << "type: icon";
    ASSERT_EQ(le16(bytes, 4), 2) << "image count";

    const int depths[] = { 8, 24 };
    for (int i = 0; i < 2; ++i) {
        const qsizetype entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<quint8>(bytes[entry]), 32) << "width";
        EXPECT_EQ(static_cast<quint8>(bytes[entry + 1]), 32) << "height";
        EXPECT_EQ(le16(bytes, entry + 6), depths[i]) << "directory bit count";
        const int size = le32(bytes, entry + 8);
        const int offset = le32(bytes, entry + 12);
        ASSERT_LE(offset + size, bytes.size());
        EXPECT_EQ(le32(bytes, offset), 40) << "bitmap header size";
        EXPECT_EQ(le32(bytes, offset + 8), 64) << "colour rows and mask rows";
        EXPECT_EQ(le16(bytes, offset + 14), depths[i]) << "bitmap bit count";
        const int palette = depths[i] == 8 ? 256 * 4 : 0;
        const int colourRow = (32 * depths[i] + 31) / 32 * 4;
        EXPECT_EQ(size, 40 + palette + 32 * colourRow + 32 * 4) << "with its AND mask";
    }

    const auto images = iconImages();
    ASSERT_EQ(images.size(), 2u);
    for (const QImage &image : images) {
        EXPECT_EQ(image.size(), QSize(32, 32));
    }
    // Qt applies the AND mask of palette images only, so the 24-bit image comes back opaque
    // with black where its mask is set; the masks are compared from the file itself.
    const auto mask8 = andMask(bytes, le32(bytes, 6 + 12), 8);
    const auto mask24 = andMask(bytes, le32(bytes, 6 + 16 + 12), 24);
    EXPECT_EQ(mask8, mask24);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool clear = mask8[static_cast<std::size_t>(y * 32 + x)];
            EXPECT_EQ(qAlpha(images[0].pixel(x, y)) == 0, clear) << x << "," << y;
            EXPECT_EQ(qRgb(qRed(images[1].pixel(x, y)), qGreen(images[1].pixel(x, y)),
                           qBlue(images[1].pixel(x, y))),
                      clear ? qRgb(0, 0, 0) : images[0].pixel(x, y))
                << x << "," << y;
        }
    }
    const QImage png = QImageReader(assetPath("tacview.png")).read();
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), images[0]);
}

TEST(Icon, IsAFootballerIn2By2BlocksOfTheNamedColours)
{
    const auto images = iconImages();
    ASSERT_FALSE(images.empty());
    const QImage &icon = images.front();
    const std::set<QRgb> named
        = { qRgb(0, 0, 0),   qRgb(255, 119, 17),  qRgb(170, 68, 0), qRgb(153, 153, 153),
            qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 51, 0) };
    std::set<QRgb> used;
    int clear = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = icon.pixel(x, y);
            EXPECT_EQ(c, icon.pixel(x & ~1, y & ~1)) << "block broken at " << x << "," << y;
            if (qAlpha(c) == 0) {
                ++clear;
            } else {
                EXPECT_EQ(qAlpha(c), 255);
                used.insert(c);
            }
        }
    }
    EXPECT_EQ(used, named);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the ground is transparent";
    EXPECT_GT(clear, 32 * 32 / 3);
    // Exactly one grey block: the eye.
    int grey = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            grey += icon.pixel(x, y) == qRgb(153, 153, 153) ? 1 : 0;
        }
    }
    EXPECT_EQ(grey, 4);
}

// The desktop's sizes of the icon: each block of the 32-pixel picture a whole square of
// pixels, or, where the size is no multiple of 16, the 16-pixel picture centred on clear ground.
struct IconSize
{
    int size;
    int block;
    int margin;
};

void PrintTo(const IconSize &icon, std::ostream *out)
{
    *out << icon.size << " px";
}

class IconSizes : public testing::TestWithParam<IconSize>
{
};

TEST_P(IconSizes, AreTheBlocksOfThe32PixelIcon)
{
    const auto [size, block, margin] = GetParam();
    const QImage icon32
        = QImageReader(assetPath("tacview.png")).read().convertToFormat(QImage::Format_ARGB32);
    const QString name = QStringLiteral("icons/tacview-%1.png").arg(size);
    const QImage icon = QImageReader(assetPath(name.toLatin1().constData()))
                            .read()
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(size, size)) << name.toStdString();
    ASSERT_EQ(icon32.size(), QSize(32, 32));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int column = (x - margin) / block;
            const int row = (y - margin) / block;
            const bool inside = x >= margin && y >= margin && column < 16 && row < 16;
            const QRgb expected = inside ? icon32.pixel(2 * column, 2 * row) : qRgba(0, 0, 0, 0);
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(expected) == 0) {
                ASSERT_EQ(qAlpha(pixel), 0) << size << ": " << x << "," << y;
            } else {
                ASSERT_EQ(pixel, expected) << size << ": " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, IconSizes,
                         testing::Values(IconSize { 16, 1, 0 }, IconSize { 22, 1, 3 },
                                         IconSize { 24, 1, 4 }, IconSize { 48, 3, 0 },
                                         IconSize { 64, 4, 0 }, IconSize { 128, 8, 0 },
                                         IconSize { 256, 16, 0 }),
                         [](const testing::TestParamInfo<IconSize> &info) {
                             return std::to_string(info.param.size) + "px";
                         });
