/*
 * Exports the open tactic as a plain PNG of one area, a PNG of an area as shown with an optional
 * caption, a PNG sheet of every area, a GIF animation of a play or an HTML web page. Each export
 * first sets lastName to a name beside the tactic's file and then goes through write, which asks
 * for a name until one may be used, refuses the tactic's own file, asks before replacing, encodes
 * only then and writes with replaceFile. Every outcome ends in a reported message; the caption
 * setting is read in the constructor and stored whenever it changes.
 */
#include "tacedit/picturecommands.h"

#include "names/filenames.h"
#include "pitch/pitchanimation.h"
#include "pitch/pitchpictures.h"
#include "pitch/shownpitch.h"
#include "tacedit/tacticdocument.h"
#include "tactics/filereplace.h"
#include "tactics/playpath.h"
#include "tactics/regularfile.h"
#include "web/webpage.h"
#include "words/numberlist.h"
#include "words/reasonwords.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProgressDialog>
#include <QSettings>

#include <optional>
#include <string_view>

using namespace tactics;

namespace {

/// Where the caption setting is kept between runs.
const QString captionKey = QStringLiteral("pictureCaption");

// The markers start value-initialised and take the area's codes from the front.
MarkerCodes markerCodes(const TacticDocument &document, AreaNumber area)
{
    const AreaCodes codes = document.tactic().codes(area);
    MarkerCodes markers {};
    std::copy(codes.begin(), codes.end(), markers.begin());
    return markers;
}

// With no path the bare name, such as "sheet.png"; else beside the tactic, so "plan.tac" with
// suffix "area12" gives "plan-area12.png" in the same directory.
QString proposedName(const TacticDocument &document, const QString &suffix,
                     const QString &extension = QStringLiteral("png"))
{
    const QString path = document.path();
    if (path.isEmpty()) {
        return suffix + u'.' + extension;
    }
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + u'-' + suffix + u'.' + extension);
}

/// Which file `name` leads to, through links, as the library tells files apart; nothing when
/// it names no regular file.
std::optional<RegularFile::Identity> identityOf(const std::string &name)
{
    RegularFile file;
    // open returns an error, true when it failed, as in beginsWith below.
    if (name.empty() || file.open(name)) {
        return std::nullopt;
    }
    return file.identity();
}

/// Whether the file `name` begins with `signature`, as every picture of its kind does.
bool beginsWith(const std::string &name, std::string_view signature)
{
    RegularFile file;
    if (file.open(name)) {
        return false;
    }
    std::string head(signature.size(), '\0');
    std::size_t have = 0;
    std::size_t got = 0;
    // Reads until the head is full, a read fails or one returns no bytes at the end of the file; a
    // file shorter than the signature leaves have short and gives false.
    while (have < head.size()
           && !file.readAt(have, reinterpret_cast<unsigned char *>(head.data()) + have,
                           head.size() - have, got)
           && got) {
        have += got;
    }
    return have == head.size() && head == signature;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives an empty array, which write turns into an I/O error.
    if (!QImageWriter(&buffer, "png").write(image)) {
        return {};
    }
    return bytes;
}

QString areaList(const std::vector<PlayStep> &steps)
{
    std::vector<int> areas;
    for (const PlayStep &step : steps) {
        areas.push_back(step.area);
    }
    return numberList(areas);
}

} // namespace

PictureCommands::PictureCommands(TacticDocument *document, const EditorPrompts &prompts,
                                 QWidget *window)
    : QObject(window)
    , document(document)
    , prompts(prompts.completed())
    , window(window)
{
    // Off unless a previous run turned it on.
    captioned = QSettings().value(captionKey, false).toBool();
}

QImage PictureCommands::pitchPicture(const TacticDocument &document, AreaNumber area)
{
    return areaPicture(markerCodes(document, area));
}

QImage PictureCommands::sheet(const TacticDocument &document)
{
    std::vector<AreaMarkers> areas;
    // Areas 1 to areaCount, in order, each with its number for the sheet's labels.
    for (int area = 1; area <= areaCount; ++area) {
        areas.push_back({ AreaNumber(area), markerCodes(document, AreaNumber(area)) });
    }
    return sheetPicture(areas, tr("Area %1"));
}

QImage PictureCommands::shownPitchPicture(const TacticDocument &document, AreaNumber area,
                                          bool captioned)
{
    //: The caption under an exported picture: the file's name and the ball area.
    const QString caption = captioned
        ? tr("%1 \u2014 Ball Area %2").arg(document.displayName(), QString::number(area))
        : QString();
    return shownPicture(markerOrigins(markerCodes(document, area)), area, caption);
}

void PictureCommands::exportPicture(AreaNumber area)
{
    // Not the name proposed for the picture as shown, which the two would share.
    lastName = proposedName(*document, QStringLiteral("area%1-plain").arg(area));
    writePng(
        pitchPicture(*document, area), tr("Export Plain Picture"), [area](const QString &name) {
            return tr("Exported Ball Area %1 to \u201C%2\u201D.").arg(QString::number(area), name);
        });
}

void PictureCommands::exportShownPicture(AreaNumber area)
{
    lastName = proposedName(*document, QStringLiteral("area%1").arg(area));
    writePng(shownPitchPicture(*document, area, captioned), tr("Export Picture as Shown"),
             [area](const QString &name) {
                 return tr("Exported Ball Area %1 as shown to \u201C%2\u201D.")
                     .arg(QString::number(area), name);
             });
}

void PictureCommands::exportSheet()
{
    lastName = proposedName(*document, QStringLiteral("sheet"));
    writePng(sheet(*document), tr("Export Sheet of All Areas"), [](const QString &name) {
        return tr("Exported all the areas to \u201C%1\u201D.").arg(name);
    });
}

void PictureCommands::exportAnimation(const std::vector<AreaNumber> &path, double secondsPerArea)
{
    // Fewer than two steps or more than maxAnimatedAreas is told at once, before any name is asked
    // for.
    const std::vector<PlayStep> steps = playSteps(document->tactic(), path);
    if (steps.size() < 2) {
        prompts.tell(window, tr("A play needs at least two ball areas."));
        return;
    }
    if (steps.size() > maxAnimatedAreas) {
        //: %1 is the areas of the path picked, %2 the most that an animation goes through.
        prompts.tell(window, tr("The path goes through %1 ball areas: too long to animate. An "
                                "animation goes through at most %2.")
                                 .arg(steps.size())
                                 .arg(maxAnimatedAreas));
        return;
    }
    lastName = proposedName(*document, QStringLiteral("play%1").arg(steps.front().area),
                            QStringLiteral("gif"));
    // write calls both lambdas before it returns, while steps, held by reference, still exists.
    write(
        Format::gif, [this, &steps, secondsPerArea] { return drawAnimation(steps, secondsPerArea); },
        tr("Export Animation"),
        [&steps](const QString &name) {
            //: %1 is the areas played, numbers joined by commas.
            return tr("Exported the play of Ball Areas %1 to \u201C%2\u201D.")
                .arg(areaList(steps), name);
        });
}

std::optional<QByteArray> PictureCommands::drawAnimation(const std::vector<PlayStep> &steps,
                                                         double secondsPerArea)
{
    // Every frame is drawn twice: a second or two for a column, longer for a long path.
    QProgressDialog progress(tr("Drawing the animation\u2026"), tr("Cancel"), 0, 1, window);
    progress.setWindowTitle(tr("Export Animation"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    // The callback returns false once Cancel is pressed, telling the drawing to stop.
    const QByteArray bytes = playAnimation(steps, secondsPerArea, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // Cancelling yields nothing, which write reports as a cancelled export with nothing written.
    if (progress.wasCanceled()) {
        return std::nullopt;
    }
    return bytes;
}

void PictureCommands::exportWebPage(double secondsPerArea)
{
    lastName = proposedName(*document, QStringLiteral("page"), QStringLiteral("html"));
    write(
        Format::html,
        [this, secondsPerArea] {
            // A tactic never saved is named as its window names it.
            const QString path
                = document->path().isEmpty() ? document->displayName() : document->path();
            return webPage(document->tactic(), path, secondsPerArea);
        },
        tr("Export Web Page"),
        [](const QString &name) { return tr("Exported the web page \u201C%1\u201D.").arg(name); });
}

void PictureCommands::setCaptioned(bool on)
{
    // Setting the value it already has stores and reports nothing.
    if (on == captioned) {
        return;
    }
    captioned = on;
    QSettings().setValue(captionKey, on);
    emit reported(on ? tr("Pictures exported as shown will carry a caption.")
                     : tr("Pictures exported as shown will carry no caption."));
}

void PictureCommands::writePng(const QImage &image, const QString &title,
                               const std::function<QString(const QString &)> &done)
{
    // The image is captured by reference and encoded inside write, only once a name is settled.
    write(
        Format::png, [&image] { return std::optional(encodePng(image)); }, title, done);
}

void PictureCommands::write(Format format, const std::function<std::optional<QByteArray>()> &encode,
                            const QString &title,
                            const std::function<QString(const QString &)> &done)
{
    const bool gif = format == Format::gif;
    const bool html = format == Format::html;
    QString path;
    std::string name;
    QString shownName;
    std::error_code error;
    // A name the user would rather not replace is asked for again, where it was.
    for (QString proposed = lastName;; proposed = path) {
        path = prompts.saveFile(window,
                                html      ? tr("Web pages (*.html)")
                                    : gif ? tr("GIF animations (*.gif)")
                                          : tr("PNG pictures (*.png)"),
                                title,
                                html      ? QStringLiteral("html")
                                    : gif ? QStringLiteral("gif")
                                          : QStringLiteral("png"),
                                proposed);
        if (path.isEmpty()) {
            emit reported(tr("Nothing was exported."));
            return;
        }
        // The path's bytes, as the file system names them, for the checks and the write.
        name = argumentBytes(path).toStdString();
        shownName = shownText(QFileInfo(path).fileName());
        // Refusing the open tactic ends the export rather than asking for another name.
        if (isOpenTactic(name)) {
            prompts.tell(window,
                         tr("\u201C%1\u201D is the tactic open in this window. A picture is "
                            "never written over it: choose another name.")
                             .arg(shownName));
            emit reported(tr("Nothing was exported."));
            return;
        }
        bool exists = false;
        error = checkReplaceable(name, exists);
        // The loop ends on an error from the check, on a name that does not exist yet, or when the
        // user agrees to replace; a check error skips encoding and is told below.
        if (error || !exists || mayReplace(format, name, shownName)) {
            break;
        }
    }
    QByteArray bytes;
    if (!error) {
        // Encoding waits until here so that a long animation is not drawn for a name then given
        // up.
        const std::optional<QByteArray> encoded = encode();
        if (!encoded) {
            emit reported(tr("Export cancelled: nothing was written."));
            return;
        }
        bytes = *encoded;
        // An empty result counts as an I/O error, so no empty file is written.
        if (bytes.isEmpty()) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (!error) {
        // A picture is made again at will: what the old file had that a new one cannot keep
        // is asked about, not reported in detail.
        error = replaceFile(name, std::string_view(bytes.constData(), bytes.size()),
                            [this, &shownName](const ReplaceLosses &) {
                                return prompts.ask(window,
                                                   tr("The new picture cannot keep everything "
                                                      "\u201C%1\u201D had, such as its owner or "
                                                      "permissions. Replace it all the same?")
                                                       .arg(shownName),
                                                   { Choice::replace, Choice::cancel })
                                    == Choice::replace;
                            });
    }
    if (!error) {
        emit reported(done(shownName));
        return;
    }
    // A declined replacement is not told as a failure, only reported as nothing exported.
    if (error != ReplaceError::Declined) {
        prompts.tell(window,
                     tr("The picture could not be written:\n%1\n\n%2")
                         .arg(shownText(path), reasonText(error)));
    }
    emit reported(tr("Nothing was exported."));
}

bool PictureCommands::isOpenTactic(const std::string &name) const
{
    // Any name of it: a link, a hard link or another spelling of its path.
    const auto identity = identityOf(name);
    // Both identities must exist: a tactic never saved has an empty path, whose identity is
    // nothing, so no name matches it.
    return identity && identity == identityOf(argumentBytes(document->path()).toStdString());
}

bool PictureCommands::mayReplace(Format format, const std::string &name, const QString &shownName)
{
    // Every GIF begins "GIF87a" or "GIF89a"; every page written here, with its doctype.
    const bool isPicture = format == Format::html ? beginsWith(name, "<!DOCTYPE html>")
        : format == Format::gif                   ? beginsWith(name, "GIF8")
                                                  : beginsWith(name, "\x89PNG\r\n\x1A\n");
    // A file not of the export's kind gets a question naming what it is not and that its contents
    // are lost; one of its kind only the plain question below.
    if (!isPicture) {
        const QString question = format == Format::html
            ? tr("\u201C%1\u201D is not a web page. Replacing it with the page loses everything "
                 "it holds. Replace it all the same?")
            : format == Format::gif
            ? tr("\u201C%1\u201D is not a GIF picture. Replacing it with the animation loses "
                 "everything it holds. Replace it all the same?")
            : tr("\u201C%1\u201D is not a PNG picture. Replacing it with the picture loses "
                 "everything it holds. Replace it all the same?");
        return prompts.ask(window, question.arg(shownName), { Choice::cancel, Choice::replace })
            == Choice::replace;
    }
    return prompts.ask(window, tr("\u201C%1\u201D already exists. Replace it?").arg(shownName),
                       { Choice::replace, Choice::cancel })
        == Choice::replace;
}
