/*
 * Checks that the viewer's built-in pictures match their asset files pixel for pixel, and that the
 * deferred-icon style draws the menu bar's extension button exactly as the style it is built from.
 * The pitch is compared with a GIF that giflib decodes, so Qt's own GIF reader is not the
 * reference. The window icon is compared with each picture listed in ICON_PICTURES. The menu-bar
 * test first grabs the button under a fresh instance of the current style, then under
 * DeferredIconStyle with the same name, and compares the two images.
 */
#include "pitch/pitchpainting.h"
#include "viewer/deferrediconstyle.h"
#include "viewer/form1.h"
#include "viewer/pitchview.h"

#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <gif_lib.h>

namespace {

// The first image of a GIF file as giflib decodes it, opaque; null if it is not one whole,
// non-interlaced frame.
QImage gifImage(const QString &path)
{
    // Only the first frame is used, and only when it covers the whole logical screen from (0, 0),
    // so each raster byte maps directly to pixel (x, y).
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif) {
        return {};
    }
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage &frame = gif->SavedImages[0];
        const GifImageDesc &desc = frame.ImageDesc;
        // A frame's local colour map takes precedence over the file's global one; with neither
        // there are no colours and the result stays null.
        const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (map && !desc.Interlace && desc.Left == 0 && desc.Top == 0 && desc.Width == gif->SWidth
            && desc.Height == gif->SHeight) {
            image = QImage(desc.Width, desc.Height, QImage::Format_RGB32);
            for (int y = 0; y < desc.Height; ++y) {
                for (int x = 0; x < desc.Width; ++x) {
                    // Raster bits are palette indices stored row by row, so pixel (x, y) is at
                    // index y * width + x.
                    const GifColorType c = map->Colors[frame.RasterBits[y * desc.Width + x]];
                    image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
                }
            }
        }
    }
    // The handle is closed on every path past the open, including when the slurp fails.
    DGifCloseFile(gif, &error);
    return image;
}

// Where two pictures differ, `skipped` left out; empty when nowhere.
QString firstDifference(const QImage &shown, const QImage &expected, const QRect &skipped)
{
    // A size mismatch is reported before any pixel is read, so the loops below never index past
    // either image.
    if (shown.size() != expected.size()) {
        return QStringLiteral("size %1x%2").arg(shown.width()).arg(shown.height());
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // Pixels are scanned row by row, so the first difference reported is the topmost, then
            // the leftmost.
            if (!skipped.contains(x, y) && shown.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("at %1,%2").arg(x).arg(y);
            }
        }
    }
    return {};
}

// Clear pixels alike whatever colour lies under them.
QImage straightArgb(const QImage &image)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            // A fully transparent pixel may still carry any RGB value; zeroing it lets two images
            // that differ only under transparency compare equal.
            if (qAlpha(argb.pixel(x, y)) == 0) {
                argb.setPixel(x, y, 0);
            }
        }
    }
    return argb;
}

// Grabs the extension button of a menu bar that is too narrow for its menus; null if the window is
// never exposed or the button is missing or hidden.
QImage menuBarShot()
{
    QWidget window;
    auto *bar = new QMenuBar(&window);
    for (const char *title : { "&File", "&Edit", "&View", "&Tools", "&Help" }) {
        bar->addMenu(QString::fromLatin1(title));
    }
    // Too narrow for its menus: the extension button shows.
    bar->setFixedWidth(60);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {};
    }
    // The first QToolButton child of the bar is taken to be its extension button.
    auto *button = bar->findChild<QToolButton *>();
    if (!button || !button->isVisible()) {
        return {};
    }
    return button->grab().toImage();
}

} // namespace

class BuiltInPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void pitchIsTheGif_data();
    void pitchIsTheGif();
    void iconIsItsPictures_data();
    void iconIsItsPictures();
    void menuBarExtensionLooksAsTheStyleDrawsIt();
};

void BuiltInPicturesTest::pitchIsTheGif_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<QRect>("skipped");
    // The painted picture on its own, with nothing skipped.
    QTest::newRow("drawing library's picture") << false << QRect();
    // At start the ten markers stand one on another in the top-left corner.
    QTest::newRow("window's client area") << true << QRect(0, 0, 17, 17);
}

void BuiltInPicturesTest::pitchIsTheGif()
{
    QFETCH(bool, inWindow);
    QFETCH(QRect, skipped);
    // ASSETS_DIR is a compile-time string literal, joined here with the file name.
    const QImage gif = gifImage(QStringLiteral(ASSETS_DIR "/pitch.gif"));
    QVERIFY(!gif.isNull());
    QCOMPARE(gif.size(), QSize(520, 682));

    Form1 form;
    // Either the pitch widget as it appears in a Form1, markers included, or the bare picture the
    // drawing code returns.
    const QImage shown = inWindow ? form.pitch()->grab().toImage() : pitchPicture();
    const QString difference
        = firstDifference(shown.convertToFormat(QImage::Format_RGB32), gif, skipped);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void BuiltInPicturesTest::iconIsItsPictures_data()
{
    QTest::addColumn<QString>("path");
    // ICON_PICTURES is a single literal of picture paths separated by '|'; each path becomes one
    // data row, named after its file.
    const QStringList paths = QStringLiteral(ICON_PICTURES).split(u'|');
    for (const QString &path : paths) {
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void BuiltInPicturesTest::iconIsItsPictures()
{
    QFETCH(QString, path);
    const QImage picture(path);
    QVERIFY(!picture.isNull());

    Form1 form;
    const QIcon icon = form.windowIcon();
    // The icon holds exactly one size per listed picture: n separators give n + 1 paths.
    QCOMPARE(icon.availableSizes().size(), QStringLiteral(ICON_PICTURES).count(u'|') + 1);
    QVERIFY(icon.availableSizes().contains(picture.size()));
    // Compares the icon's pixmap at the picture's own size, with transparent pixels normalised on
    // both sides.
    QCOMPARE(straightArgb(icon.pixmap(picture.size()).toImage()), straightArgb(picture));
}

void BuiltInPicturesTest::menuBarExtensionLooksAsTheStyleDrawsIt()
{
    const QString styleName = QApplication::style()->name();
    // A fresh instance of the same style is the reference that the deferred style must reproduce.
    QApplication::setStyle(QStyleFactory::create(styleName));
    const QImage plain = menuBarShot();
    QApplication::setStyle(new DeferredIconStyle(styleName));
    const QImage deferred = menuBarShot();

    QVERIFY(!plain.isNull());
    // The button shows an icon, not just its ground.
    QVERIFY(plain.pixel(plain.width() / 2, plain.height() / 2) != plain.pixel(0, 0)
            || plain.pixel(plain.width() / 2 - 1, plain.height() / 2) != plain.pixel(0, 0));
    QCOMPARE(deferred, plain);
}

QTEST_MAIN(BuiltInPicturesTest)
#include "builtinpictures_test.moc"
