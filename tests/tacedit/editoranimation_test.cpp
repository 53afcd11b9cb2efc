#include "pitch/pitchanimation.h"
#include "pitch/pitchitems.h"
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/picturecommands.h"
#include "tacedit/playanimation.h"
#include "tacedit/playcommands.h"
#include "tacedit/tacticdocument.h"
#include "tactics/pitchgeometry.h"
#include "tactics/playpath.h"
#include "tests/support/strictgif.h"
#include "tests/support/tacticsfixture.h"
#include "tests/tacedit/editorfixtures.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <memory>

using namespace tactics;

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;
constexpr QRgb frameOutline = 0xFF0000FF;
constexpr QRgb frameInside = 0xFF0000A0;

/// A GIF read whole by giflib, the reader most programs use.
struct DecodedGif
{
    std::unique_ptr<GifFileType, void (*)(GifFileType *)> gif { nullptr, [](GifFileType *file) {
                                                                   int error = 0;
                                                                   DGifCloseFile(file, &error);
                                                               } };
    QString error;

    explicit DecodedGif(const QString &path)
    {
        int code = 0;
        gif.reset(DGifOpenFileName(QFile::encodeName(path).constData(), &code));
        if (!gif) {
            error = QString::fromLatin1(GifErrorString(code));
        } else if (DGifSlurp(gif.get()) != GIF_OK) {
            error = QString::fromLatin1(GifErrorString(gif->Error));
        }
    }

    int delay(int frame) const
    {
        GraphicsControlBlock control;
        DGifSavedExtensionToGCB(gif.get(), frame, &control);
        return control.DelayTime;
    }

    /// The frames up to `last` laid over each other, as a viewer shows `last`.
    QImage shown(int last) const
    {
        QImage image(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        const ColorMapObject *colours = gif->SColorMap;
        for (int frame = 0; frame <= last; ++frame) {
            GraphicsControlBlock control;
            DGifSavedExtensionToGCB(gif.get(), frame, &control);
            const SavedImage &saved = gif->SavedImages[frame];
            const GifImageDesc &box = saved.ImageDesc;
            for (int y = 0; y < box.Height; ++y) {
                for (int x = 0; x < box.Width; ++x) {
                    const int index = saved.RasterBits[y * box.Width + x];
                    if (index != control.TransparentColor) {
                        const GifColorType c = colours->Colors[index];
                        image.setPixel(box.Left + x, box.Top + y, qRgb(c.Red, c.Green, c.Blue));
                    }
                }
            }
        }
        return image;
    }
};

/// Every player's code in `area` of the play fixture.
AreaCodes fixtureCodes(AreaNumber area)
{
    AreaCodes codes {};
    for (int player = 1; player <= playerCount; ++player) {
        codes[player - 1] = CellCode((player - 1) << 4 | (area * 3 + player) % 16);
    }
    return codes;
}

/// Every area's formation different from its neighbours': no frame of a play repeats.
QByteArray playFixture()
{
    return tacticsBytes(359, [](int player, int area) { return fixtureCodes(area)[player - 1]; });
}

QRect ballAreaRect(AreaNumber area)
{
    const Rect rect = AreaRect(area);
    return { rect.left, rect.top, rect.width, rect.height };
}

QStringList imageColours(const QImage &image, const QRect &rect)
{
    QStringList colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            colours << QString::number(image.pixel(x, y), 16);
        }
    }
    colours.removeDuplicates();
    return colours;
}

bool hasColour(const QImage &image, const QRect &rect, QRgb colour)
{
    return imageColours(image, rect).contains(QString::number(colour, 16));
}

StrictGif strictlyDecoded(const QByteArray &bytes)
{
    return decodeStrictly(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void clickBallArea(EditorWindow &window, AreaNumber area)
{
    const QRect rect = ballAreaRect(area);
    for (const QPoint point : { rect.topLeft() + QPoint(2, 2), rect.bottomRight() - QPoint(2, 2),
                                rect.topRight() + QPoint(-2, 2) }) {
        if (window.selectedArea() != area) {
            QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::NoModifier, point);
        }
    }
}

} // namespace

/// Export Picture as Shown, Export Animation and tacdump --gif: the pitch as the editor shows
/// it, still and moving, the same from the command line.
class EditorAnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shownPictureShowsWhatThePlainOneLeavesOut();
    void captionIsALineUnderThePitch();
    void teammatesOnOneCellStandSideBySide();
    void exportShownPicture_data();
    void exportShownPicture();
    void animationPlaysTheColumn();
    void framesThatRepeatAreStoredOnce();
    void tacdumpWritesTheEditorsBytes_data();
    void tacdumpWritesTheEditorsBytes();
    void exportToAMissingFolderIsReported();
    void animationKeepsThePicturesGuards_data();
    void animationKeepsThePicturesGuards();
    void everyFrameEndsWhereADecoderLooks_data();
    void everyFrameEndsWhereADecoderLooks();
    void ballLeavesTheNumberOnItReadable();
    void exportCancelledWritesNothing();
    void tooLongAPathIsRefused();

private:
    QTemporaryDir settingsDir;
    QTemporaryDir dir;
    QString team;
};

void EditorAnimationTest::initTestCase()
{
    // The editor's settings, the caption's among them, go to a scratch folder.
    QVERIFY(settingsDir.isValid());
    QVERIFY2(keepSettingsIn(settingsDir.path()), qPrintable(QSettings().fileName()));
    QVERIFY(dir.isValid());
    team = writeFixture(dir, QStringLiteral("team.tac"), playFixture());
}

void EditorAnimationTest::init()
{
    QSettings().clear();
}

void EditorAnimationTest::shownPictureShowsWhatThePlainOneLeavesOut()
{
    EditorWindow window;
    QVERIFY(window.openFile(team));
    const AreaNumber area = 18;
    const QImage shown = PictureCommands::shownPitchPicture(*window.document(), area, false);
    const QImage plain = PictureCommands::pitchPicture(*window.document(), area)
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), plain.size());

    // Each player's number, white on his marker.
    for (int player = 1; player <= playerCount; ++player) {
        // The middle of the disc, all red but for the number.
        const QRect marker(markerOrigin(window.document()->tactic().code(player, area))
                               + QPoint(4, 4),
                           QSize(9, 9));
        QVERIFY2(hasColour(shown, marker, white), qPrintable(QString::number(player)));
        QVERIFY2(!hasColour(plain, marker, white), qPrintable(QString::number(player)));
    }
    // The ball in the middle of the area: its black centre in a white disc.
    const QRect rect = ballAreaRect(area);
    const QPoint centre = rect.center();
    QCOMPARE(shown.pixel(centre), black);
    QCOMPARE(shown.pixel(centre + QPoint(3, 0)), white);
    QCOMPARE(shown.pixel(centre + QPoint(0, -3)), white);
    QVERIFY(plain.pixel(centre) != black);
    // The frame: the outline the viewer draws and two more pixels inside it.
    for (const QPoint corner : { rect.topLeft(), rect.bottomRight() }) {
        const QPoint in = corner == rect.topLeft() ? QPoint(1, 1) : QPoint(-1, -1);
        QCOMPARE(shown.pixel(corner), frameOutline);
        QCOMPARE(shown.pixel(corner + in), frameInside);
        QCOMPARE(shown.pixel(corner + 2 * in), frameInside);
        QVERIFY(plain.pixel(corner + in) != frameInside);
    }
}

void EditorAnimationTest::captionIsALineUnderThePitch()
{
    EditorWindow window;
    QVERIFY(window.openFile(team));
    const QImage bare = PictureCommands::shownPitchPicture(*window.document(), 3, false);
    const QImage captioned = PictureCommands::shownPitchPicture(*window.document(), 3, true);
    QCOMPARE(bare.height(), pitchHeight);
    QVERIFY(captioned.height() > pitchHeight);
    QCOMPARE(captioned.copy(bare.rect()), bare);
    // Dark text on a white line.
    const QRect line(0, pitchHeight, pitchWidth, captioned.height() - pitchHeight);
    int dark = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            dark += qGray(captioned.pixel(x, y)) < 96;
        }
    }
    QVERIFY2(dark > 100, qPrintable(QString::number(dark)));
    QCOMPARE(captioned.pixel(line.bottomRight()), white);
}

void EditorAnimationTest::teammatesOnOneCellStandSideBySide()
{
    // Players 1 and 2 on one cell: 2, drawn in front, keeps it; 1 steps aside to the left.
    MarkerCodes codes {};
    codes[0] = codes[1] = CellCode(0x77);
    const MarkerOrigins origins = markerOrigins(codes);
    QCOMPARE(origins[1], markerOrigin(0x77));
    QVERIFY(origins[0].x() < origins[1].x() - 8);
    const QImage shown = shownPicture(origins, 18);
    for (const QPoint origin : { origins[0], origins[1] }) {
        QVERIFY(hasColour(shown, QRect(origin, QSize(8, 17)), white));
    }
}

void EditorAnimationTest::exportShownPicture_data()
{
    QTest::addColumn<bool>("captioned");
    QTest::newRow("no caption") << false;
    QTest::newRow("caption") << true;
}

void EditorAnimationTest::exportShownPicture()
{
    QFETCH(bool, captioned);
    const QString exported = dir.filePath(QStringLiteral("shown.png"));
    QFile::remove(exported);
    FakePrompts fake;
    fake.saveAnswers << exported;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    if (captioned) {
        action(window, QStringLiteral("pictureCaption"))->trigger();
        QVERIFY(window.resultText().contains(QStringLiteral("caption")));
    }
    action(window, QStringLiteral("exportShownPicture"))->trigger();
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));
    QCOMPARE(
        QImage(exported).convertToFormat(QImage::Format_RGB32),
        PictureCommands::shownPitchPicture(*window.document(), window.selectedArea(), captioned));
    QVERIFY2(window.resultText().contains(QStringLiteral("shown.png")),
             qPrintable(window.resultText()));
}

void EditorAnimationTest::animationPlaysTheColumn()
{
    const QString exported = dir.filePath(QStringLiteral("column.gif"));
    FakePrompts fake;
    fake.saveAnswers << exported;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    const AreaNumber area = window.selectedArea();
    action(window, QStringLiteral("exportAnimation"))->trigger();
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));
    QVERIFY2(window.resultText().contains(QStringLiteral("column.gif")),
             qPrintable(window.resultText()));

    const DecodedGif gif(exported);
    QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
    // The column from the bottom goal to the top one and back: seven areas, twelve moves
    // between them, and no frame at the end the same as the first, where the loop goes on.
    const std::vector<AreaNumber> column = columnPath(areaColumn(area));
    QCOMPARE(column.size(), std::size_t(7));
    QCOMPARE(gif.gif->ImageCount, 12 * framesPerArea);
    for (int frame = 0; frame < gif.gif->ImageCount; ++frame) {
        // One second an area, each frame a tenth of it: every area held alike.
        QCOMPARE(gif.delay(frame), 10);
    }
    const QByteArray loopsForEver("NETSCAPE2.0\x03\x01\x00\x00\x00", 16);
    QVERIFY(fileBytes(exported).contains(loopsForEver));
    const StrictGif strict = strictlyDecoded(fileBytes(exported));
    QVERIFY2(strict.error.empty(), strict.error.c_str());
    QCOMPARE(strict.loops, std::optional<int>(0));

    const QImage first
        = PictureCommands::shownPitchPicture(*window.document(), column.front(), false);
    QCOMPARE(gif.shown(0), first);
    // What changes frame by frame adds up to the top area's picture, and back to the first;
    // only shades of the numbers' smoothed edges may have given way to the nearest colour kept.
    const struct
    {
        int frame;
        AreaNumber area;
    } stops[] = { { 6 * framesPerArea, column.back() },
                  { 11 * framesPerArea, column[1] } };
    for (const auto &stop : stops) {
        const QImage expected
            = PictureCommands::shownPitchPicture(*window.document(), stop.area, false);
        const QImage shown = gif.shown(stop.frame);
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y), b = shown.pixel(x, y);
                if (a != b) {
                    ++differing;
                    QVERIFY(qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                                + qAbs(qBlue(a) - qBlue(b))
                            < 96);
                }
            }
        }
        QVERIFY2(differing < 200, qPrintable(QString::number(differing)));
    }
}

void EditorAnimationTest::framesThatRepeatAreStoredOnce()
{
    // The same formation in both areas: once the ball has moved, nothing else does.
    AreaCodes codes {};
    for (int player = 1; player <= playerCount; ++player) {
        codes[player - 1] = fixtureCode(player, 18);
    }
    const QString path = dir.filePath(QStringLiteral("still.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(playAnimation({ { 18, codes }, { 23, codes } }, 0.5));
    file.close();

    const DecodedGif gif(path);
    QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
    QCOMPARE(gif.gif->ImageCount, 2);
    // Half a second an area: the ball's move, then the rest of the move and the last area's
    // frame at once, each frame a twentieth of a second.
    QCOMPARE(gif.delay(0), 5);
    QCOMPARE(gif.delay(1), 50);
    MarkerCodes markers {};
    std::copy(codes.begin(), codes.end(), markers.begin());
    QCOMPARE(gif.shown(1), shownPicture(markerOrigins(markers), 23));
}

void EditorAnimationTest::tacdumpWritesTheEditorsBytes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("selected"); // the area clicked first in the editor
    QTest::addColumn<QList<int>>("picked"); // then a path picked from it; none: its column
    QTest::newRow("column 3") << QStringList { "--column", "3" } << 18 << QList<int> {};
    QTest::newRow("column 1") << QStringList { "--column", "1" } << 1 << QList<int> {};
    QTest::newRow("column 3 one way")
        << QStringList { "--column", "3", "--one-way" } << 3
        << QList<int> { 8, 13, 18, 23, 28, 33 };
    QTest::newRow("a path") << QStringList { "--path", "18,23,29,29,24" } << 18
                            << QList<int> { 23, 29, 24 };
    QTest::newRow("a path there and back")
        << QStringList { "--path", "18,23,29", "--there-and-back" } << 18
        << QList<int> { 23, 29, 23, 18 };
}

void EditorAnimationTest::tacdumpWritesTheEditorsBytes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, selected);
    QFETCH(QList<int>, picked);
    const QString drawn = dir.filePath(QStringLiteral("tacdump.gif"));
    QProcess tacdump;
    tacdump.start(QStringLiteral(TACDUMP),
                  QStringList { QStringLiteral("--gif"), drawn } + arguments
                      + QStringList { team });
    QVERIFY(tacdump.waitForFinished(180000));
    QCOMPARE(tacdump.readAllStandardError(), QByteArray());
    QCOMPARE(tacdump.exitCode(), 0);

    const QString exported = dir.filePath(QStringLiteral("editor.gif"));
    QFile::remove(exported);
    FakePrompts fake;
    fake.saveAnswers << exported;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));
    clickBallArea(window, selected);
    QCOMPARE(window.selectedArea(), selected);
    if (!picked.isEmpty()) {
        action(window, QStringLiteral("pickPath"))->trigger();
    }
    for (const int area : picked) {
        clickBallArea(window, area);
        QCOMPARE(window.selectedArea(), area);
    }
    action(window, QStringLiteral("exportAnimation"))->trigger();
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));
    QCOMPARE(fileBytes(drawn), fileBytes(exported));
}

void EditorAnimationTest::exportToAMissingFolderIsReported()
{
    const QString nowhere = dir.filePath(QStringLiteral("nowhere/play.gif"));
    FakePrompts fake;
    fake.saveAnswers << nowhere;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    action(window, QStringLiteral("exportAnimation"))->trigger();
    QCOMPARE(fake.told.size(), 1);
    QVERIFY2(fake.told.first().contains(QStringLiteral("could not be written")),
             qPrintable(fake.told.first()));
    QVERIFY(!QFileInfo::exists(nowhere));
    // The status bar claims nothing that did not happen.
    QCOMPARE(window.resultText(), QStringLiteral("Nothing was exported."));
}

void EditorAnimationTest::animationKeepsThePicturesGuards_data()
{
    QTest::addColumn<QByteArray>("bytes"); // of the file there; empty: the open tactic
    QTest::addColumn<QString>("question"); // asked before it is replaced
    QTest::addColumn<QString>("offeredFirst");
    QTest::newRow("a GIF") << QByteArray("GIF89a and the rest") << QStringLiteral("already exists")
                           << QStringLiteral("Replace");
    QTest::newRow("a PNG picture")
        << QByteArray("\x89PNG\r\n\x1A\n and the rest") << QStringLiteral("is not a GIF picture")
        << QStringLiteral("Cancel");
    QTest::newRow("text") << QByteArray("GIF") << QStringLiteral("is not a GIF picture")
                          << QStringLiteral("Cancel");
    QTest::newRow("the open tactic") << QByteArray() << QString() << QString();
}

void EditorAnimationTest::animationKeepsThePicturesGuards()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, question);
    QFETCH(QString, offeredFirst);
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString tactic = writeFixture(here, QStringLiteral("team.tac"), playFixture());
    const QString there
        = bytes.isEmpty() ? tactic : writeFixture(here, QStringLiteral("there.gif"), bytes);
    const QByteArray before = fileBytes(there);
    FakePrompts fake;
    fake.saveAnswers << there;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(tactic));
    action(window, QStringLiteral("exportAnimation"))->trigger();

    // Cancelled, or refused: the file as it was.
    QCOMPARE(fileBytes(there), before);
    if (question.isEmpty()) {
        QCOMPARE(fake.asked, QStringList());
        QCOMPARE(fake.told.size(), 1);
        QVERIFY(fake.told.first().contains(QStringLiteral("open in this window")));
        return;
    }
    QCOMPARE(fake.asked.size(), 1);
    QVERIFY2(fake.asked.first().contains(question), qPrintable(fake.asked.first()));
    QCOMPARE(fake.offered.first().first(), offeredFirst);
}

void EditorAnimationTest::everyFrameEndsWhereADecoderLooks_data()
{
    // The movers go from their places in area 18 to the cell (the second 37 cells on, the
    // third 74), the others stay: small changed rectangles, whose tables end at many sizes.
    // Each of these plays but the two of players 3 and 8 has a frame whose last code fills
    // the table to a width's end: an encoder that writes the end code a bit too narrow fails it.
    QTest::addColumn<QList<int>>("movers");
    QTest::addColumn<int>("cell");
    for (const int cell : { 0, 114, 207, 231 }) {
        QTest::addRow("player 3 to cell %d", cell) << QList<int> { 3 } << cell;
    }
    for (const int cell : { 0, 114 }) {
        QTest::addRow("players 3 and 8 to cell %d", cell) << QList<int> { 3, 8 } << cell;
    }
    for (const int cell : { 3, 72, 99 }) {
        QTest::addRow("players 2, 5 and 9 to cell %d", cell) << QList<int> { 2, 5, 9 } << cell;
    }
}

void EditorAnimationTest::everyFrameEndsWhereADecoderLooks()
{
    QFETCH(QList<int>, movers);
    QFETCH(int, cell);
    const AreaCodes start = fixtureCodes(18);
    AreaCodes end = start;
    for (int i = 0; i < movers.size(); ++i) {
        end[movers[i] - 1] = CellCode((cell + 37 * i) % 240);
    }
    const StrictGif gif = strictlyDecoded(playAnimation({ { 18, start }, { 23, end } }, 1));
    QVERIFY2(gif.error.empty(), gif.error.c_str());
    QVERIFY(gif.frames.size() > 2);
}

void EditorAnimationTest::ballLeavesTheNumberOnItReadable()
{
    // Player 7 on the cell whose marker lies nearest the ball's middle in area 18.
    const QPoint ball = ballAreaRect(18).center();
    CellCode under = 0;
    for (int code = 0; code < 240; ++code) {
        const auto away = [&](int c) {
            return (markerRect(markerOrigin(std::uint8_t(c))).center() - ball).manhattanLength();
        };
        if (away(code) < away(under)) {
            under = CellCode(code);
        }
    }
    QVERIFY(markerRect(markerOrigin(under)).contains(ball));
    MarkerCodes codes {};
    for (int player = 1; player <= playerCount; ++player) {
        codes[player - 1] = CellCode(player == 7 ? under : (player - 1) * 16 + 1);
    }
    const QPoint origin = markerOrigin(under);
    const QImage onBall = shownPicture(markerOrigins(codes), 18);
    const QImage elsewhere = shownPicture(markerOrigins(codes), 3);
    // The marker's middle, where the number is: red around white strokes, as with the ball
    // in another area.
    const QRect number(origin + QPoint(4, 4), QSize(9, 9));
    QVERIFY(hasColour(onBall, number, white));
    QVERIFY(hasColour(onBall, number, 0xFFFF0000));
    for (int y = number.top(); y <= number.bottom(); ++y) {
        for (int x = number.left(); x <= number.right(); ++x) {
            QCOMPARE(onBall.pixel(x, y), elsewhere.pixel(x, y));
        }
    }
}

void EditorAnimationTest::exportCancelledWritesNothing()
{
    const QString exported = dir.filePath(QStringLiteral("cancelled.gif"));
    QFile::remove(exported);
    FakePrompts fake;
    fake.saveAnswers << exported;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));
    bool cancelled = false;
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, &window, [&] {
        if (auto *progress = window.findChild<QProgressDialog *>(); progress && !cancelled) {
            cancelled = true;
            progress->cancel();
        }
    });
    canceller.start(0);
    action(window, QStringLiteral("exportAnimation"))->trigger();
    QVERIFY(cancelled);
    QVERIFY2(fake.told.isEmpty(), qPrintable(fake.told.join(u'\n')));
    QVERIFY(!QFileInfo::exists(exported));
    QVERIFY2(window.resultText().contains(QStringLiteral("cancelled")),
             qPrintable(window.resultText()));
    QVERIFY(!window.findChild<QProgressDialog *>());
}

void EditorAnimationTest::tooLongAPathIsRefused()
{
    const QString exported = dir.filePath(QStringLiteral("long.gif"));
    FakePrompts fake;
    fake.saveAnswers << exported;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(team));
    QVERIFY(showActive(window));
    QCOMPARE(window.selectedArea(), 18);
    action(window, QStringLiteral("pickPath"))->trigger();
    // 18 and then 23 and 18 in turn: one area more than an animation takes.
    for (std::size_t areas = 1; areas <= maxAnimatedAreas; ++areas) {
        clickBallArea(window, areas % 2 ? 23 : 18);
    }
    action(window, QStringLiteral("exportAnimation"))->trigger();
    QCOMPARE(fake.told.size(), 1);
    QVERIFY2(fake.told.first().contains(QStringLiteral("101 ball areas")),
             qPrintable(fake.told.first()));
    QVERIFY(!QFileInfo::exists(exported));
    QCOMPARE(fake.saveCalls.size(), 0); // never asked where
}

QTEST_MAIN(EditorAnimationTest)
#include "editoranimation_test.moc"
