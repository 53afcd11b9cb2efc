#include "tacedit/picturecommands.h"

#include "names/filenames.h"
#include "pitch/pitchpictures.h"
#include "tacedit/tacticdocument.h"
#include "tactics/filereplace.h"
#include "tactics/regularfile.h"
#include "words/reasonwords.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <array>
#include <optional>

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

/// Which file `name` leads to, through links, as the library tells files apart; nothing when
/// it names no regular file.
std::optional<RegularFile::Identity> identityOf(const std::string &name)
{
    RegularFile file;
    if (name.empty() || file.open(name)) {
        return std::nullopt;
    }
    return file.identity();
}

/// Whether the file `name` begins as every PNG picture does.
bool isPicture(const std::string &name)
{
    static constexpr std::array<unsigned char, 8> signature { 0x89, 'P',  'N',  'G',
                                                              '\r', '\n', 0x1A, '\n' };
    RegularFile file;
    if (file.open(name)) {
        return false;
    }
    std::array<unsigned char, signature.size()> head {};
    std::size_t have = 0;
    std::size_t got = 0;
    while (have < head.size() && !file.readAt(have, head.data() + have, head.size() - have, got)
           && got) {
        have += got;
    }
    return have == head.size() && head == signature;
}

std::error_code encodePng(const QImage &image, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(image)) {
        return std::make_error_code(std::errc::io_error);
    }
    return {};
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
    write(pitchPicture(*document, area), tr("Export Picture"), [area](const QString &name) {
        return tr("Exported Ball Area %1 to \u201C%2\u201D.").arg(QString::number(area), name);
    });
}

void PictureCommands::exportSheet()
{
    lastName = proposedName(*document, QStringLiteral("sheet"));
    write(sheet(*document), tr("Export Sheet of All Areas"), [](const QString &name) {
        return tr("Exported all the areas to \u201C%1\u201D.").arg(name);
    });
}

void PictureCommands::write(const QImage &image, const QString &title,
                            const std::function<QString(const QString &)> &done)
{
    const QString path = prompts.saveFile(window, tr("PNG pictures (*.png)"), title,
                                          QStringLiteral("png"), lastName);
    if (path.isEmpty()) {
        return;
    }
    const std::string name = argumentBytes(path).toStdString();
    const QString shownName = shownText(QFileInfo(path).fileName());
    if (isOpenTactic(name)) {
        prompts.tell(window,
                     tr("\u201C%1\u201D is the tactic open in this window. A picture is never "
                        "written over it: choose another name.")
                         .arg(shownName));
        return;
    }
    bool exists = false;
    std::error_code error = checkReplaceable(name, exists);
    if (!error && exists && !mayReplace(name, shownName)) {
        return;
    }
    QByteArray bytes;
    if (!error) {
        error = encodePng(image, bytes);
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
    } else if (error != ReplaceError::Declined) {
        prompts.tell(window,
                     tr("The picture could not be written:\n%1\n\n%2")
                         .arg(shownText(path), reasonText(error)));
    }
}

bool PictureCommands::isOpenTactic(const std::string &name) const
{
    // Any name of it: a link, a hard link or another spelling of its path.
    const auto identity = identityOf(name);
    return identity && identity == identityOf(argumentBytes(document->path()).toStdString());
}

bool PictureCommands::mayReplace(const std::string &name, const QString &shownName)
{
    if (!isPicture(name)) {
        return prompts.ask(window,
                           tr("\u201C%1\u201D is not a PNG picture. Replacing it with the "
                              "picture loses everything it holds. Replace it all the same?")
                               .arg(shownName),
                           { Choice::cancel, Choice::replace })
            == Choice::replace;
    }
    return prompts.ask(window, tr("\u201C%1\u201D already exists. Replace it?").arg(shownName),
                       { Choice::replace, Choice::cancel })
        == Choice::replace;
}
