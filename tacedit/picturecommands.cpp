#include "tacedit/picturecommands.h"

#include "names/filenames.h"
#include "pitch/pitchpictures.h"
#include "tacedit/tacticdocument.h"
#include "tactics/filereplace.h"
#include "words/reasonwords.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

using namespace tactics;

namespace {

MarkerCodes markerCodes(const TacticDocument &document, AreaNumber area)
{
    const AreaCodes codes = document.tactic().codes(area);
    MarkerCodes markers {};
    std::copy(codes.begin(), codes.end(), markers.begin());
    return markers;
}

QString proposedName(const TacticDocument &document, const QString &suffix)
{
    const QString path = document.path();
    if (path.isEmpty()) {
        return suffix + QStringLiteral(".png");
    }
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + u'-' + suffix + QStringLiteral(".png"));
}

} // namespace

PictureCommands::PictureCommands(TacticDocument *document, const EditorPrompts &prompts,
                                 QWidget *window)
    : QObject(window)
    , document(document)
    , prompts(prompts.completed())
    , window(window)
{
}

QImage PictureCommands::pitchPicture(const TacticDocument &document, AreaNumber area)
{
    return areaPicture(markerCodes(document, area));
}

QImage PictureCommands::sheet(const TacticDocument &document)
{
    std::vector<AreaMarkers> areas;
    for (int area = 1; area <= areaCount; ++area) {
        areas.push_back({ AreaNumber(area), markerCodes(document, AreaNumber(area)) });
    }
    return sheetPicture(areas, tr("Area %1"));
}

void PictureCommands::exportPicture(AreaNumber area)
{
    lastName = proposedName(*document, QStringLiteral("area%1").arg(area));
    write(pitchPicture(*document, area), tr("Export Picture"));
}

void PictureCommands::exportSheet()
{
    lastName = proposedName(*document, QStringLiteral("sheet"));
    write(sheet(*document), tr("Export Sheet of All Areas"));
}

void PictureCommands::write(const QImage &image, const QString &title)
{
    const QString path = prompts.saveFile(window, tr("PNG pictures (*.png)"), title,
                                          QStringLiteral("png"), lastName);
    if (path.isEmpty()) {
        return;
    }
    const std::string name = argumentBytes(path).toStdString();
    bool exists = false;
    std::error_code error = checkReplaceable(name, exists);
    if (!error && exists) {
        const QString answer = prompts.ask(window,
                                           tr("\u201C%1\u201D already exists. Replace it?")
                                               .arg(shownText(QFileInfo(path).fileName())),
                                           { Choice::replace, Choice::cancel });
        if (answer != Choice::replace) {
            return;
        }
    }
    QByteArray bytes;
    if (!error) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!QImageWriter(&buffer, "png").write(image)) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (!error) {
        // A picture is made again at will: what the old file had that a new one cannot keep
        // is asked about, not reported in detail.
        error = replaceFile(name, std::string_view(bytes.constData(), bytes.size()),
                            [this, &path](const ReplaceLosses &) {
                                return prompts.ask(window,
                                                   tr("The new picture cannot keep everything "
                                                      "\u201C%1\u201D had, such as its owner or "
                                                      "permissions. Replace it all the same?")
                                                       .arg(shownText(QFileInfo(path).fileName())),
                                                   { Choice::replace, Choice::cancel })
                                    == Choice::replace;
                            });
    }
    if (error && error != ReplaceError::Declined) {
        prompts.tell(window,
                     tr("The picture could not be written:\n%1\n\n%2")
                         .arg(shownText(path), reasonText(error)));
    }
}
