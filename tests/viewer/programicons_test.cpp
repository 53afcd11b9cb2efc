/*
 * Checks that each program's executable holds exactly one icon and that its large icon matches a
 * 32×32 PNG asset pixel for pixel. The data function pairs each executable path with its picture.
 * The test then extracts the icon through the Win32 shell call and converts both images to ARGB32
 * before comparing them.
 */
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <windows.h>

/// Each program's file carries its icon as a resource, which Explorer, the Start menu and the
/// taskbar show: the same picture as the window's.
class ProgramIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void carriesItsIcon_data();
    void carriesItsIcon();
};

void ProgramIconsTest::carriesItsIcon_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("picture");

    QTest::newRow("tacview") << QStringLiteral(TACVIEW)
                             << QStringLiteral(ASSETS_DIR "/tacview.png");
    QTest::newRow("tacedit") << QStringLiteral(TACEDIT)
                             << QStringLiteral(ASSETS_DIR "/tacedit.png");
}

void ProgramIconsTest::carriesItsIcon()
{
    QFETCH(QString, program);
    QFETCH(QString, picture);

    const std::wstring path = QDir::toNativeSeparators(program).toStdWString();
    // With index -1 and no output arrays, ExtractIconExW returns how many icons the file holds, so
    // 1 means the file has exactly one icon.
    QCOMPARE(::ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0), 1u);
    HICON large = nullptr;
    // Index 0 with one large slot asks only for the first icon's large form. The return value
    // counts the icons it extracted.
    QCOMPARE(::ExtractIconExW(path.c_str(), 0, &large, nullptr, 1), 1u);
    QVERIFY(large);
    // The image is taken before the handle is destroyed on the next line.
    const QImage shown = QImage::fromHICON(large).convertToFormat(QImage::Format_ARGB32);
    ::DestroyIcon(large);
    const QImage expected = QImageReader(picture).read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(32, 32));
    QCOMPARE(expected.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = shown.pixel(x, y);
            // Where the expected pixel is fully transparent, only the alpha of the extracted pixel
            // is checked and its colour channels are ignored. The message prints both ARGB values
            // in hex.
            QVERIFY2(qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want,
                     qPrintable(QStringLiteral("%1,%2: %3 instead of %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(got, 8, 16)
                                    .arg(want, 8, 16)));
        }
    }
}

QTEST_MAIN(ProgramIconsTest)
#include "programicons_test.moc"
