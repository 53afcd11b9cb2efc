/*
 * Builds one self-contained HTML page for a tactic: the page.html template from the program's
 * resources, with each @NAME@ placeholder replaced by translated text, three PNG pictures as data
 * URLs and one JSON object. The JSON lists, for each of the areaCount ball areas, its name and
 * formation text, frame rectangle, players and the picture pieces where that area's view differs
 * from the bare pitch. It also holds the area grid's rows and columns, a run-length map of which
 * area lies under each pixel, samples of the easing curve and the page's words. PatchAtlas stores
 * each distinct piece once in a 512-pixel-wide image, so areas that share pieces share pixels.
 * Every other function here only turns a value into a form the page can hold.
 */
#include "web/webpage.h"

#include "names/filenames.h"
#include "pitch/pitchanimation.h"
#include "pitch/pitchitems.h"
#include "pitch/pitchpainting.h"
#include "pitch/pitchpictures.h"
#include "pitch/shownpitch.h"
#include "tactics/pitchgeometry.h"
#include "tactics/pitchlookup.h"
#include "tactics/playpath.h"
#include "words/formationwords.h"
#include "words/placewords.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>
#include <map>
#include <vector>

using namespace tactics;

namespace {

QString translated(const char *text)
{
    // The context "WebPage" matches the one the QT_TRANSLATE_NOOP markers below give, so texts
    // marked there are found here at run time.
    return QCoreApplication::translate("WebPage", text);
}

QByteArray resource(const QString &name)
{
    // The whole file is read from the program's compiled-in resources under ":/web/".
    QFile file(QStringLiteral(":/web/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded into memory through a buffer that writes into `bytes`, and no file is
    // made.
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

/// The smallest PNG that holds exactly `image`'s pixels: with a palette where it has few
/// colours.
QByteArray smallPng(const QImage &image)
{
    // If an 8-bit palette holds every colour, converting back gives an identical image and the
    // smaller indexed PNG is used. Otherwise the threshold dither has changed some pixel, and the
    // full-colour PNG is kept.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (indexed.convertToFormat(image.format()) == image) {
        return pngBytes(indexed);
    }
    return pngBytes(image);
}

QString dataUrl(const QByteArray &png)
{
    // Base64 in a data URL lets an img or a background in the page carry the PNG inline.
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

/// Text for HTML, never markup.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

MarkerCodes markerCodes(const Tactic &tactic, AreaNumber area)
{
    const AreaCodes codes = tactic.codes(area);
    // The copy starts from a zero-filled MarkerCodes and takes the area's codes in player order.
    MarkerCodes markers {};
    std::copy(codes.begin(), codes.end(), markers.begin());
    return markers;
}

QRect areaQRect(AreaNumber area)
{
    const Rect rect = AreaRect(area);
    return { rect.left, rect.top, rect.width, rect.height };
}

/// Pieces of the pictures as shown, each kept once, laid in rows of one picture.
class PatchAtlas
{
public:
    /// Where `piece` lies in the atlas.
    QPoint add(const QImage &piece)
    {
        // The key is the size plus the raw pixel bytes. The size is part of it because a 2×3 and a
        // 3×2 piece can hold the same bytes yet are different pieces.
        const QByteArray key = QByteArray::number(piece.width()) + 'x'
            + QByteArray::number(piece.height()) + ':'
            + QByteArray(reinterpret_cast<const char *>(piece.constBits()), piece.sizeInBytes());
        const auto found = places.find(key);
        if (found != places.end()) {
            return found->second;
        }
        // When the piece would pass the 512-pixel width, a new row starts below the tallest piece
        // of the current one. For example, x 500 with a 20-pixel piece moves to x 0, y +
        // rowHeight.
        if (x + piece.width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        const QPoint place(x, y);
        pieces.push_back({ piece, place });
        x += piece.width();
        rowHeight = std::max(rowHeight, piece.height());
        places.emplace(key, place);
        return place;
    }

    QImage image() const
    {
        // The height is at least 1, so an atlas with no pieces is still a valid image. The gaps
        // between pieces are black.
        QImage atlas(width, std::max(1, y + rowHeight), QImage::Format_RGB32);
        atlas.fill(Qt::black);
        QPainter painter(&atlas);
        for (const auto &[piece, place] : pieces) {
            painter.drawImage(place, piece);
        }
        return atlas;
    }

private:
    static constexpr int width = 512;
    std::vector<std::pair<QImage, QPoint>> pieces;
    std::map<QByteArray, QPoint> places;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

/// Where `shown` differs from `pitch`: the items the picture draws over it, and whatever else
/// differs, so that the pieces always make the whole picture.
std::vector<QRect> shownPieces(const QImage &shown, const QImage &pitch,
                               const MarkerOrigins &origins, AreaNumber area)
{
    const QRect frame = areaQRect(area);
    // The frames and the ball: four strips and the ball's square, not the grass inside.
    constexpr int strip = 3;
    // For a frame at (10,20) sized 100 by 90, bottom() is 109. The strips are then (10,20,100,3),
    // (10,107,100,3), (10,23,3,84) and (107,23,3,84).
    std::vector<QRect> rects {
        QRect(frame.left(), frame.top(), frame.width(), strip),
        QRect(frame.left(), frame.bottom() - strip + 1, frame.width(), strip),
        QRect(frame.left(), frame.top() + strip, strip, frame.height() - 2 * strip),
        QRect(frame.right() - strip + 1, frame.top() + strip, strip, frame.height() - 2 * strip),
        ballRect(frame),
    };
    for (const QPoint &origin : origins) {
        rects.push_back(markerRect(origin));
    }
    QRegion covered;
    for (const QRect &rect : rects) {
        covered += rect;
    }
    // Every differing pixel that no item covers is united into one bounding rectangle. It may
    // include unchanged pixels, but laying all pieces over the pitch then always gives the shown
    // picture.
    QRect rest;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *shownLine = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *pitchLine = reinterpret_cast<const QRgb *>(pitch.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (shownLine[x] != pitchLine[x] && !covered.contains(QPoint(x, y))) {
                rest |= QRect(x, y, 1, 1);
            }
        }
    }
    if (!rest.isEmpty()) {
        rects.push_back(rest);
    }
    std::vector<QRect> inside;
    for (const QRect &rect : rects) {
        // Clipping to the picture shrinks strips that reach past its edge and drops rectangles
        // lying wholly outside it.
        const QRect clipped = rect & shown.rect();
        if (!clipped.isEmpty()) {
            inside.push_back(clipped);
        }
    }
    return inside;
}

/// Each player's marker with his number, and the ball area's frames and ball, on a
/// transparent ground: what the play moves.
QImage playSprites()
{
    const QSize area(areaWidth, areaHeight);
    // The strip holds playerCount markers side by side, each markerSize wide, then one area-sized
    // slot for the frame and the ball.
    QImage sprites(playerCount * markerSize + area.width(), std::max(markerSize, area.height()),
                   QImage::Format_ARGB32_Premultiplied);
    sprites.fill(Qt::transparent);
    QPainter painter(&sprites);
    const QImage marker = markerImage(Qt::black, 1);
    for (int player = 1; player <= playerCount; ++player) {
        const QRect rect((player - 1) * markerSize, 0, markerSize, markerSize);
        painter.drawImage(rect.topLeft(), marker);
        paintPlayerNumber(painter, rect, player);
    }
    // As the shown picture draws the ball's area: the outline and the thick frame inside it.
    const QPoint corner(playerCount * markerSize, 0);
    const Rect first = AreaRect(1);
    // The translation moves area 1's top-left corner onto the slot's corner, so drawing area 1 in
    // pitch coordinates lands in the slot.
    painter.translate(corner - QPoint(first.left, first.top));
    painter.setPen(QColor(0, 0, 255));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is one pixel smaller each way, because a 1-pixel pen adds one pixel to an
    // unantialiased shape.
    painter.drawRect(areaQRect(1).adjusted(0, 0, -1, -1));
    // The ball alone: the page stacks the markers' images over it as the pitch draws them.
    MarkerOrigins none;
    // Every marker sits four marker widths above and to the left of the pitch's corner, away from
    // area 1's slot.
    none.fill(QPoint(-4 * markerSize, -4 * markerSize));
    paintSelectedArea(painter, 1, none);
    return sprites;
}

QJsonArray rectJson(const QRect &rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

/// The ball area under each point, as the viewer finds it: runs of rows alike, each a list of
/// [first x, last x, area].
QJsonArray hitMap()
{
    QJsonArray bands;
    QJsonArray previous;
    int first = 0;
    // The loop runs one row past the pitch, with no runs, so the last band is written out.
    // Likewise the inner loop runs one column past to close the last run.
    for (int y = 0; y <= pitchHeight; ++y) {
        QJsonArray runs;
        if (y < pitchHeight) {
            int start = 0;
            int last = -1;
            for (int x = 0; x <= pitchWidth; ++x) {
                const auto area = x < pitchWidth ? areaUnder({ x, y }) : std::nullopt;
                const int here = area ? *area : 0;
                if (x == pitchWidth || here != last) {
                    // Pixels under no area (area 0) make no run. A row at x 0–9 bare, 10–59 in
                    // area 1 and 60 onward in area 2 gives [[10,59,1],[60,…,2]].
                    if (last > 0) {
                        runs.append(QJsonArray { start, x - 1, last });
                    }
                    start = x;
                    last = here;
                }
            }
        }
        if (y == pitchHeight || runs != previous) {
            // A band of rows under no area is not written. At y 0 there is no earlier band yet, so
            // nothing is written either.
            if (y > 0 && !previous.isEmpty()) {
                bands.append(QJsonArray { first, y - 1, previous });
            }
            previous = runs;
            first = y;
        }
    }
    return bands;
}

QJsonObject pageWords()
{
    // Each text goes into the JSON under "words", keyed by the name the page's script reads. The
    // %1 stays in the text to be filled there.
    return {
        { "playing", translated(QT_TRANSLATE_NOOP("WebPage", "Playing Ball Areas %1.")) },
        { "ended", translated(QT_TRANSLATE_NOOP("WebPage", "The play ended in Ball Area %1.")) },
        { "stopped", translated(QT_TRANSLATE_NOOP("WebPage", "The play stopped in Ball Area %1.")) },
        { "picking",
          translated(QT_TRANSLATE_NOOP("WebPage",
                                       "Pick a path: click the ball areas in turn, or move to "
                                       "them with the arrow keys and press Enter.")) },
        { "path",
          translated(QT_TRANSLATE_NOOP("WebPage",
                                       "Path: ball areas %1. Pick more, or press Play the Path.")) },
        { "tooShort", translated(QT_TRANSLATE_NOOP("WebPage", "A play needs at least two ball areas.")) },
        { "cancelled", translated(QT_TRANSLATE_NOOP("WebPage", "The path is cancelled.")) },
        //: Between the numbers of a list of ball areas.
        { "list", translated(QT_TRANSLATE_NOOP("WebPage", ", ")) },
    };
}

} // namespace

QString pageFileName(const QString &path)
{
    const QByteArray name = argumentBytes(QFileInfo(path).fileName());
    const QString quoted = quotedName(name);
    // quotedName's result is shown when it takes the $'…' form. Otherwise the name's bytes are
    // read as UTF-8.
    return quoted.startsWith(QLatin1String("$'")) ? quoted : QString::fromUtf8(name);
}

QByteArray webPage(const Tactic &tactic, const QString &path, double secondsPerArea)
{
    // Converting to RGB32 lets shownPieces compare its scan lines with the shown picture's as QRgb
    // values.
    const QImage pitch = areaPicture({}).convertToFormat(QImage::Format_RGB32);
    PatchAtlas atlas;
    QJsonArray areas;
    QString centrePieces;
    QString placesRows;
    for (int area = 1; area <= areaCount; ++area) {
        const MarkerCodes codes = markerCodes(tactic, AreaNumber(area));
        const MarkerOrigins origins = markerOrigins(codes);
        const QImage shown = shownPicture(origins, AreaNumber(area));
        QJsonArray pieces;
        for (const QRect &rect : shownPieces(shown, pitch, origins, AreaNumber(area))) {
            const QPoint place = atlas.add(shown.copy(rect));
            // Each piece is [atlas x, atlas y, width, height, pitch x, pitch y]. The page copies
            // the atlas part to the pitch place.
            pieces.append(QJsonArray { place.x(), place.y(), rect.width(), rect.height(),
                                       rect.x(), rect.y() });
            if (area == centreArea) {
                // The centre area's pieces also go into the markup as divs. The atlas offset
                // becomes a negative background position.
                centrePieces += QStringLiteral("<div class=\"piece\" style=\"left:%1px;top:%2px;"
                                               "width:%3px;height:%4px;background-position:"
                                               "-%5px -%6px\"></div>")
                                    .arg(rect.x())
                                    .arg(rect.y())
                                    .arg(rect.width())
                                    .arg(rect.height())
                                    .arg(place.x())
                                    .arg(place.y());
            }
        }
        QJsonArray players;
        QString placeCells;
        const AreaCodes areaCodes = tactic.codes(AreaNumber(area));
        for (int player = 1; player <= playerCount; ++player) {
            const CellCode code = areaCodes[player - 1];
            const QPoint origin = origins[player - 1];
            if (origin == PitchItems::outOfSight) {
                // A player whose marker is out of sight is null in the JSON, but still gets a cell
                // in the places table.
                players.append(QJsonValue());
            } else {
                players.append(QJsonObject {
                    { "x", origin.x() }, { "y", origin.y() }, { "words", playerWords(player, code) } });
            }
            placeCells += QStringLiteral("<td>%1</td>").arg(escaped(columnAndRow(code)));
        }
        areas.append(QJsonObject {
            { "name", areaWords(area) },
            { "formation", formationWords(area, areaCodes) },
            { "frame", rectJson(areaQRect(AreaNumber(area))) },
            { "pieces", pieces },
            { "players", players },
        });
        // Each table row carries the id "area-N", with N the area's number.
        placesRows += QStringLiteral("<tr id=\"area-%1\"><th scope=\"row\">%2</th>%3</tr>\n")
                          .arg(area)
                          .arg(escaped(areaWords(area)), placeCells);
    }
    QJsonArray columns;
    for (int column = 0; column < areaColumns; ++column) {
        QJsonArray columnAreas;
        for (const AreaNumber area : columnPath(column)) {
            columnAreas.append(area);
        }
        columns.append(columnAreas);
    }
    // The play's easing as the library has it, finely enough sampled to be read in between.
    constexpr int easingSamples = 120;
    QJsonArray easing;
    for (int sample = 0; sample <= easingSamples; ++sample) {
        // There are 121 samples, at t = 0, 1/120 … 1. For example, sample 60 holds easedStep(0.5).
        easing.append(easedStep(double(sample) / easingSamples));
    }
    QJsonArray rows;
    for (int row = 0; row < areaRows; ++row) {
        QJsonArray rowAreas;
        for (int column = 0; column < areaColumns; ++column) {
            rowAreas.append(areaAt(row, column));
        }
        rows.append(rowAreas);
    }
    const QJsonObject data {
        { "areas", areas },
        { "rows", rows },
        { "columns", columns },
        { "hit", hitMap() },
        { "centre", centreArea },
        { "secondsPerArea", secondsPerArea },
        { "easing", easing },
        { "markerSize", markerSize },
        { "words", pageWords() },
    };
    // Inside a script element nothing may close it.
    QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Compact);
    // "<\/" still parses as "</" in JSON, since "\/" is a valid escape for a slash.
    json.replace("</", "<\\/");

    QString header;
    for (int player = 1; player <= playerCount; ++player) {
        header += QStringLiteral("<th scope=\"col\">%1</th>")
                      .arg(escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Player %1")).arg(player)));
    }
    const QString name = pageFileName(path);
    const std::vector<std::pair<QByteArray, QString>> fills {
        //: The page's language as HTML names it: de, fr, es, it.
        { "@LANG@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "en"))) },
        { "@TITLE@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "%1 \u2014 a tactic")).arg(name)) },
        { "@NAME@", escaped(name) },
        { "@HELP@",
          escaped(translated(QT_TRANSLATE_NOOP(
              "WebPage",
              "Point at a ball area to outline it; click it to see where the team stands while "
              "the ball is there. On the pitch the arrow keys move between the areas and Enter "
              "shows one."))) },
        { "@PITCH@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Pitch"))) },
        { "@PLAYERS@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Players"))) },
        { "@PITCHPNG@", dataUrl(smallPng(pitch)) },
        { "@PIECESPNG@", dataUrl(smallPng(atlas.image())) },
        { "@SPRITESPNG@", dataUrl(pngBytes(playSprites())) },
        { "@CENTRE@", centrePieces },
        { "@SHOWN@", escaped(formationWords(centreArea, tactic.codes(centreArea))) },
        { "@PLAYCOLUMN@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Play the Column"))) },
        { "@PICKPATH@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Pick a Path"))) },
        { "@PLAYPATH@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Play the Path"))) },
        { "@STOP@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Stop"))) },
        { "@LINK@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Link to this formation"))) },
        { "@PLACES@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Every area\u2019s places"))) },
        { "@AREA@", escaped(translated(QT_TRANSLATE_NOOP("WebPage", "Ball area"))) },
        { "@HEADER@", header },
        { "@ROWS@", placesRows },
        { "@STYLE@", QString::fromUtf8(resource(QStringLiteral("page.css"))) },
        { "@SCRIPT@", QString::fromUtf8(resource(QStringLiteral("page.js"))) },
        { "@DATA@", QString::fromUtf8(json) },
    };
    // One pass, so that nothing filled in is read again as a place to fill.
    const QString page = QString::fromUtf8(resource(QStringLiteral("page.html")));
    // The template is scanned for '@', and the first fill whose token starts there is tried. An
    // '@' that starts no token is copied and the scan moves one character on, so "a@b" copies
    // "a@".
    QString out;
    qsizetype at = 0;
    while (at < page.size()) {
        const qsizetype mark = page.indexOf(u'@', at);
        if (mark < 0) {
            break;
        }
        const auto fill = std::find_if(fills.begin(), fills.end(), [&](const auto &entry) {
            return QStringView(page).mid(mark).startsWith(QLatin1String(entry.first));
        });
        if (fill == fills.end()) {
            out += QStringView(page).mid(at, mark - at + 1);
            at = mark + 1;
            continue;
        }
        out += QStringView(page).mid(at, mark - at);
        out += fill->second;
        // The scan goes on in the template after the token, so a filled value is never searched
        // for further tokens.
        at = mark + fill->first.size();
    }
    // The template's text after the last '@' or last token is copied as it is.
    out += QStringView(page).mid(at);
    return out.toUtf8();
}
