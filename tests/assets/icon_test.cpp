/*
 * Checks the committed icon assets against the drawing they should hold. The two .ico files are
 * parsed by hand with the little-endian readers, because Qt's reader hides the AND mask of 24-bit
 * images. Those checks cover the ICO directory and bitmap layout, and confirm that the 8-bit and
 * 24-bit images share one mask and one picture. Parameterised suites then check that every desktop
 * size is a whole-block scaling of the 32-pixel picture, or the 16-pixel picture centred on clear
 * ground. A final test checks that the three icons stay distinct at every size.
 */
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

QString assetPath(const char *name)
{
    return QStringLiteral(ASSETS_DIR "/") + QLatin1String(name);
}

// Combines two bytes low byte first. For example, bytes 0x20 and 0x01 give 0x0120, which is 288.
// The byte at at + 1 must exist, so callers check the array size before reading.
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
    // An 8-bit bitmap carries a palette of 256 four-byte entries (1024 bytes), while a 24-bit
    // bitmap carries none.
    const int palette = depth == 8 ? 256 * 4 : 0;
    // The mask follows the 40-byte bitmap header, the palette and 32 colour rows, each row padded
    // to a multiple of 4 bytes. For depth 8 a row is (256 + 31) / 32 * 4 = 32 bytes; for depth 24
    // it is (768 + 31) / 32 * 4 = 96 bytes. Each mask row is 32 bits, which is 4 bytes.
    const int maskStart = offset + 40 + palette + 32 * ((32 * depth + 31) / 32 * 4);
    std::vector<bool> mask(32 * 32);
    for (int row = 0; row < 32; ++row) {
        for (int x = 0; x < 32; ++x) {
            const auto byte = static_cast<quint8>(bytes[maskStart + row * 4 + x / 8]);
            // Bitmap rows are stored bottom row first, so file row r lands in picture row 31 - r.
            // Within each byte, bit 7 is the leftmost of its eight pixels.
            mask[static_cast<std::size_t>((31 - row) * 32 + x)] = byte & (0x80 >> (x % 8));
        }
    }
    return mask;
}

// Every image is converted to ARGB32, so pixels and whole images compare in one format against the
// PNG and against qRgb values.
std::vector<QImage> iconImages(const char *ico = "tacview.ico")
{
    QImageReader reader(assetPath(ico));
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

} // namespace

// The icon file of each program and the picture its window shows.
struct IcoFile
{
    const char *ico;
    const char *png;
};

// Lets gtest show the .ico name, rather than raw bytes, when reporting a parameter.
void PrintTo(const IcoFile &file, std::ostream *out)
{
    *out << file.ico;
}

class IcoFiles : public testing::TestWithParam<IcoFile>
{
};

TEST_P(IcoFiles, HoldTheSamePictureIn256ColoursAnd24BitColour)
{
    QFile file(assetPath(GetParam().ico));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The 6-byte header plus two 16-byte directory entries must be present before any directory
    // field is read.
    ASSERT_GE(bytes.size(), 6 + 2 * 16);
    // The ICO header holds a reserved zero, the type 1 for icons, and the image count.
    EXPECT_EQ(le16(bytes, 0), 0);
    EXPECT_EQ(le16(bytes, 2), 1) << "type: icon";
    ASSERT_EQ(le16(bytes, 4), 2) << "image count";

    const int depths[] = { 8, 24 };
    for (int i = 0; i < 2; ++i) {
        // Each directory entry holds width and height bytes, the bit count at +6, the image size
        // at +8 and the file offset at +12.
        const qsizetype entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<quint8>(bytes[entry]), 32) << "width";
        EXPECT_EQ(static_cast<quint8>(bytes[entry + 1]), 32) << "height";
        EXPECT_EQ(le16(bytes, entry + 6), depths[i]) << "directory bit count";
        const int size = le32(bytes, entry + 8);
        const int offset = le32(bytes, entry + 12);
        // Keeps every later read within the image's own bytes inside the file.
        ASSERT_LE(offset + size, bytes.size());
        EXPECT_EQ(le32(bytes, offset), 40) << "bitmap header size";
        // An ICO bitmap's height counts colour rows and mask rows together, so a 32-pixel image
        // reports 64.
        EXPECT_EQ(le32(bytes, offset + 8), 64) << "colour rows and mask rows";
        EXPECT_EQ(le16(bytes, offset + 14), depths[i]) << "bitmap bit count";
        const int palette = depths[i] == 8 ? 256 * 4 : 0;
        const int colourRow = (32 * depths[i] + 31) / 32 * 4;
        // For depth 8 the size is 40 + 1024 + 32 * 32 + 128 = 2216 bytes. For depth 24 it is 40 +
        // 32 * 96 + 128 = 3240 bytes.
        EXPECT_EQ(size, 40 + palette + 32 * colourRow + 32 * 4) << "with its AND mask";
    }

    const auto images = iconImages(GetParam().ico);
    ASSERT_EQ(images.size(), 2u);
    for (const QImage &image : images) {
        EXPECT_EQ(image.size(), QSize(32, 32));
    }
    // Qt applies the AND mask of palette images only, so the 24-bit image comes back opaque
    // with black where its mask is set; the masks are compared from the file itself.
    const auto mask8 = andMask(bytes, le32(bytes, 6 + 12), 8);
    // The second directory entry starts at 22, so its offset field sits at 34.
    const auto mask24 = andMask(bytes, le32(bytes, 6 + 16 + 12), 24);
    EXPECT_EQ(mask8, mask24);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool clear = mask8[static_cast<std::size_t>(y * 32 + x)];
            // Taken in directory order, images[0] is the 8-bit image; it must be fully clear
            // exactly where the mask bit is set.
            EXPECT_EQ(qAlpha(images[0].pixel(x, y)) == 0, clear) << x << "," << y;
            // The 24-bit image's alpha is dropped by rebuilding the colour with qRgb. Its colour
            // must be black under the mask and equal to the 8-bit pixel everywhere else.
            EXPECT_EQ(qRgb(qRed(images[1].pixel(x, y)), qGreen(images[1].pixel(x, y)),
                           qBlue(images[1].pixel(x, y))),
                      clear ? qRgb(0, 0, 0) : images[0].pixel(x, y))
                << x << "," << y;
        }
    }
    const QImage png = QImageReader(assetPath(GetParam().png)).read();
    EXPECT_TRUE(png.hasAlphaChannel());
    // The window picture must equal the 8-bit icon pixel for pixel, including transparency.
    EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), images[0]);
}

INSTANTIATE_TEST_SUITE_P(Programs, IcoFiles,
                         testing::Values(IcoFile { "tacview.ico", "tacview.png" },
                                         IcoFile { "tacedit.ico", "tacedit.png" }),
                         [](const testing::TestParamInfo<IcoFile> &info) {
                             // Both file names start with seven-letter program names, so the cases
                             // are named tacview and tacedit.
                             return std::string(info.param.ico).substr(0, 7);
                         });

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
            // Clearing the low bits picks the top-left pixel of each 2x2 block. For example, pixel
            // (5,3) must equal pixel (4,2).
            EXPECT_EQ(c, icon.pixel(x & ~1, y & ~1)) << "block broken at " << x << "," << y;
            if (qAlpha(c) == 0) {
                ++clear;
            } else {
                // Covered pixels must be fully opaque, with no partly transparent edges.
                EXPECT_EQ(qAlpha(c), 255);
                used.insert(c);
            }
        }
    }
    // Set equality means every named colour appears and no other colour does.
    EXPECT_EQ(used, named);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the ground is transparent";
    // More than 341 of the 1024 pixels must be clear.
    EXPECT_GT(clear, 32 * 32 / 3);
    // Exactly one grey block: the eye.
    int grey = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            grey += icon.pixel(x, y) == qRgb(153, 153, 153) ? 1 : 0;
        }
    }
    // Four grey pixels make exactly one 2x2 block.
    EXPECT_EQ(grey, 4);
}

// The desktop's sizes of each icon: each block of the 32-pixel picture a whole square of
// pixels, or, where the size is no multiple of 16, the 16-pixel picture centred on clear ground.
struct IconSize
{
    // The base name used to build the file path under icons/.
    const char *name;
    // The path of the 32-pixel picture this size is drawn from.
    const char *picture32;
    int size;
    // Output pixels per side for each 2x2 block of the 32-pixel picture, so 16 blocks span 16 *
    // block pixels. For example, 48 px uses block 3.
    int block;
    // Clear border on each side. For example, 22 px is 3 + 16 + 3 and 24 px is 4 + 16 + 4.
    int margin;
};

void PrintTo(const IconSize &icon, std::ostream *out)
{
    *out << icon.name << " " << icon.size << " px";
}

QImage readIcon(const QString &name)
{
    return QImageReader(QStringLiteral(ASSETS_DIR "/") + name)
        .read()
        .convertToFormat(QImage::Format_ARGB32);
}

// For example, ("tacview", 48) gives "icons/tacview-48.png".
QString iconName(const char *name, int size)
{
    return QStringLiteral("icons/%1-%2.png").arg(QLatin1String(name)).arg(size);
}

class IconSizes : public testing::TestWithParam<IconSize>
{
};

TEST_P(IconSizes, AreTheBlocksOfThe32PixelIcon)
{
    const auto [name, picture32, size, block, margin] = GetParam();
    const QImage icon32 = readIcon(QLatin1String(picture32));
    const QString file = iconName(name, size);
    const QImage icon = readIcon(file);
    ASSERT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
    ASSERT_EQ(icon32.size(), QSize(32, 32));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // C++ division truncates toward zero, so a pixel just left of the margin can still
            // land in column 0. The explicit x >= margin test below is what rules it out.
            const int column = (x - margin) / block;
            const int row = (y - margin) / block;
            const bool inside = x >= margin && y >= margin && column < 16 && row < 16;
            // Samples the top-left pixel of the matching source block. For example, at 48 px, x =
            // 7 gives column 2, which maps to source x 4.
            const QRgb expected = inside ? icon32.pixel(2 * column, 2 * row) : qRgba(0, 0, 0, 0);
            const QRgb pixel = icon.pixel(x, y);
            // For clear pixels only the alpha is compared, because the colour stored under full
            // transparency does not matter.
            if (qAlpha(expected) == 0) {
                ASSERT_EQ(qAlpha(pixel), 0) << size << ": " << x << "," << y;
            } else {
                ASSERT_EQ(pixel, expected) << size << ": " << x << "," << y;
            }
        }
    }
}

std::vector<IconSize> iconSizes()
{
    // Names are left blank here and filled in for each icon below, giving 21 cases.
    const IconSize sizes[] = { { "", "", 16, 1, 0 },  { "", "", 22, 1, 3 }, { "", "", 24, 1, 4 },
                               { "", "", 48, 3, 0 },  { "", "", 64, 4, 0 }, { "", "", 128, 8, 0 },
                               { "", "", 256, 16, 0 } };
    const std::pair<const char *, const char *> icons[]
        = { { "tacview", "tacview.png" },
            { "tacedit", "tacedit.png" },
            { "application-x-football-tactics", "icons/application-x-football-tactics-32.png" } };
    std::vector<IconSize> all;
    for (const auto &[name, picture32] : icons) {
        // Each size is taken by value, so the loop fills in a copy and the template array stays
        // unchanged.
        for (IconSize size : sizes) {
            size.name = name;
            size.picture32 = picture32;
            all.push_back(size);
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Desktop, IconSizes, testing::ValuesIn(iconSizes()),
                         [](const testing::TestParamInfo<IconSize> &info) {
                             std::string name = info.param.name;
                             // gtest names accept only letters, digits and underscores, so hyphens
                             // become underscores. For example, a case is named
                             // application_x_football_tactics_48px.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name + "_" + std::to_string(info.param.size) + "px";
                         });

// How many pixels of two pictures of the same size differ, in colour or in being clear, and
// how many either of them covers.
std::pair<int, int> differingAndCovered(const QImage &a, const QImage &b)
{
    int differing = 0;
    int covered = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // A pixel differs when only one of the two is clear, or when a's pixel is covered and
            // its colour differs. Two clear pixels never count as differing. b must be at least as
            // large as a.
            differing += qAlpha(p) != qAlpha(q) || (qAlpha(p) != 0 && p != q) ? 1 : 0;
            covered += qAlpha(p) != 0 || qAlpha(q) != 0 ? 1 : 0;
        }
    }
    return { differing, covered };
}

// The editor, the viewer and tactics files are told apart at a glance in a menu or a file
// manager: at every size any two of the three icons differ in most of the pixels they cover.
TEST(Icons, OfTheViewerTheEditorAndTacticsFilesDifferAtEverySize)
{
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        // At 32 px the two programs' pictures are the top-level PNGs, while the tactics-file icon
        // lives under icons/.
        const auto read = [size](const char *name) {
            return size == 32 && std::string_view(name) != "application-x-football-tactics"
                ? readIcon(QLatin1String(name) + QStringLiteral(".png"))
                : readIcon(iconName(name, size));
        };
        const QImage icons[]
            = { read("tacview"), read("tacedit"), read("application-x-football-tactics") };
        for (const QImage &icon : icons) {
            ASSERT_EQ(icon.size(), QSize(size, size));
        }
        for (const auto &[first, second] : { std::pair(0, 1), std::pair(0, 2), std::pair(1, 2) }) {
            const auto [differing, covered] = differingAndCovered(icons[first], icons[second]);
            // Integer arithmetic is used here. For example, with 400 covered pixels, more than 300
            // must differ.
            EXPECT_GT(differing, covered * 3 / 4)
                << size << " px, icons " << first << ", " << second;
        }
    }
}
