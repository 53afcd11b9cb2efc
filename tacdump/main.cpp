#include "display/platformchoice.h"
#include "names/filenames.h"
#include "names/programarguments.h"
#include "pitch/pitchanimation.h"
#include "pitch/pitchpictures.h"
#include "tacdump/jsonreport.h"
#include "tacdump/options.h"
#include "tacdump/output.h"
#include "tacdump/tacticsdump.h"
#include "tacdump/textreport.h"

#include "tactics/playpath.h"
#include "tactics/standardstreams.h"
#include "tactics/tactic.h"
#include "tactics/tacticsfile.h"
#include "web/webpage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>

namespace {

enum ExitStatus {
    succeeded = 0,
    failed = 1,
    badInput = 2,
};

void printError(const QString &message)
{
    std::fprintf(stderr, "tacdump: %s\n", qUtf8Printable(message));
}

void printError(const QByteArray &name, const std::error_code &error)
{
    printError(
        QStringLiteral("%1: %2").arg(quotedName(name), QString::fromLocal8Bit(error.message())));
}

int usageError(const QString &message)
{
    printError(message + QStringLiteral(" Try 'tacdump --help'."));
    return badInput;
}

QtMessageHandler defaultMessageHandler = nullptr;

/// Qt warns when there is no runtime folder, which only a display would use; pictures are
/// drawn offscreen, and scripts run without one.
void skipRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        defaultMessageHandler(type, context, message);
    }
}

/// Text needs no more than the core; pictures need fonts, so the GUI, but drawn into images
/// only: always on a platform that needs no display, whatever platform the environment names,
/// so that none is needed or even tried, and at none of the desktop's scale factors or font
/// resolutions, which would draw the numbers without hinting. Qt gets none of the arguments,
/// which are tacdump's own.
std::unique_ptr<QCoreApplication> createApplication(const QStringList &arguments)
{
    static char programName[] = "tacdump";
    static char *qtArguments[] = { programName, nullptr };
    static int qtArgumentCount = 1;
    const bool drawsPictures
        = std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
              return argument == QLatin1String("--png") || argument == QLatin1String("--gif")
                  || argument == QLatin1String("--html")
                  || argument.startsWith(QLatin1String("--html="))
                  || argument.startsWith(QLatin1String("--png="))
                  || argument.startsWith(QLatin1String("--gif="));
          });
    if (!drawsPictures) {
        return std::make_unique<QCoreApplication>(qtArgumentCount, qtArguments);
    }
    qputenv("QT_QPA_PLATFORM", drawingPlatform());
    for (const char *scaling :
         { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI" }) {
        qunsetenv(scaling);
    }
    defaultMessageHandler = qInstallMessageHandler(skipRuntimeFolderWarning);
    return std::make_unique<QGuiApplication>(qtArgumentCount, qtArguments);
}

/// Opens and reads one tactics file; nothing, with the reason on standard error, when it
/// cannot be read. The output must not be the file itself.
std::optional<TacticsDump> readDump(const QByteArray &name, const TacdumpOptions &options,
                                    const std::optional<tactics::TacticsFile::Identity> &output)
{
    tactics::TacticsFile file;
    if (const std::error_code error = file.Open(name.toStdString())) {
        printError(name, error);
        return std::nullopt;
    }
    if (output && file.fileIdentity() == output) {
        printError(QStringLiteral("%1: The output would overwrite this tactics file")
                       .arg(quotedName(name)));
        return std::nullopt;
    }
    TacticsDump dump = TacticsDump::read(file, options.areas);
    if (dump.readError) {
        printError(name, dump.readError);
        return std::nullopt;
    }
    return dump;
}

/// What a new file could not keep, for a message.
QString lossesText(const tactics::ReplaceLosses &losses)
{
    QStringList unkept;
    if (losses.owner) {
        unkept << QStringLiteral("its owner");
    }
    if (losses.group) {
        unkept << QStringLiteral("its group");
    }
    if (losses.permissions) {
        unkept << QStringLiteral("its permissions");
    }
    if (losses.attributes) {
        unkept << QStringLiteral("its extended attributes or ACLs");
    }
    if (losses.unreadableAttributes) {
        unkept << QStringLiteral("any extended attributes that only root can read");
    }
    if (losses.hardLinks) {
        unkept << QStringLiteral("its other names (hard links)");
    }
    return unkept.join(QStringLiteral(", "));
}

AreaMarkers areaMarkers(const AreaReads &reads)
{
    AreaMarkers markers { reads.area, {} };
    for (int index = 0; index < tactics::playerCount; ++index) {
        markers.codes[index] = reads.players[index].code;
    }
    return markers;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

/// The tactic as the editor holds it: a byte the file lacks names no place.
tactics::Tactic dumpedTactic(const TacticsDump &dump)
{
    tactics::Tactic tactic;
    for (const AreaReads &reads : dump.areas) {
        for (int index = 0; index < tactics::playerCount; ++index) {
            tactic.setCode(index + 1, reads.area,
                           reads.players[index].code.value_or(tactics::noPlace));
        }
    }
    return tactic;
}

/// Writes `bytes` to `path` as a picture is written; the exit status.
int writePicture(const QByteArray &path, const QByteArray &bytes)
{
    tactics::ReplaceLosses refused;
    if (const std::error_code error = writeWholeFile(path, bytes, refused)) {
        if (error == tactics::ReplaceError::Declined) {
            printError(QStringLiteral("%1: Not replaced: a new file would not keep %2")
                           .arg(quotedName(path), lossesText(refused)));
        } else if (path == "-") {
            printError(QStringLiteral("standard output: ")
                       + QString::fromLocal8Bit(error.message()));
        } else {
            printError(path, error);
        }
        return failed;
    }
    if (refused.unreadableAttributes) {
        printError(QStringLiteral("%1: note: replaced without %2, if it had any")
                       .arg(quotedName(path), lossesText({ .unreadableAttributes = true })));
    }
    return succeeded;
}

int drawPicture(const TacdumpOptions &options)
{
    const QByteArray &path = *options.pngPath;
    const std::optional<TacticsDump> dump
        = readDump(options.files.front(), options, outputIdentity(path));
    if (!dump) {
        return badInput;
    }
    std::vector<AreaMarkers> areas;
    std::ranges::transform(dump->areas, std::back_inserter(areas), areaMarkers);
    const QImage image = options.oneArea ? areaPicture(areas.front().codes)
                                         : sheetPicture(areas, QStringLiteral("Area %1"));
    return writePicture(path, pngBytes(image));
}

/// The play as an animated GIF, at the editor's normal speed of one second an area.
int drawAnimation(const TacdumpOptions &options)
{
    const QByteArray &path = *options.gifPath;
    const std::optional<TacticsDump> dump
        = readDump(options.files.front(), options, outputIdentity(path));
    if (!dump) {
        return badInput;
    }
    return writePicture(path,
                        playAnimation(tactics::playSteps(dumpedTactic(*dump), options.playPath),
                                      normalSecondsPerArea));
}

/// The tactic as one web page, its play at the editor's normal speed.
int writeWebPage(const TacdumpOptions &options)
{
    const QByteArray &path = *options.htmlPath;
    const QByteArray &name = options.files.front();
    const std::optional<TacticsDump> dump = readDump(name, options, outputIdentity(path));
    if (!dump) {
        return badInput;
    }
    return writePicture(path, webPage(dumpedTactic(*dump), argumentText(name), normalSecondsPerArea));
}

QByteArray report(const QByteArray &name, const TacdumpOptions &options, const TacticsDump &dump)
{
    if (options.json) {
        const bool oneLine = options.jsonLines || options.files.size() > 1;
        return jsonReport(QString::fromUtf8(name), dump,
                          oneLine ? JsonLayout::oneLine : JsonLayout::indented);
    }
    const QString shownName = quotedName(name);
    return (options.oneArea ? textAreas(shownName, dump) : textTable(shownName, dump)).toUtf8();
}

/// Whether standard output is one of the files, each of which is told on standard error.
bool outputIsAnInput(const std::vector<QByteArray> &names,
                     const std::optional<tactics::TacticsFile::Identity> &output)
{
    bool any = false;
    for (const QByteArray &name : names) {
        // Opened only when its name leads there: one call for each other file of a folder.
        tactics::TacticsFile file;
        if (output && outputIdentity(name) == output && !file.Open(name.toStdString())
            && file.fileIdentity() == output) {
            printError(QStringLiteral("%1: The output would overwrite this tactics file")
                           .arg(quotedName(name)));
            any = true;
        }
    }
    return any;
}

/// Writes the report of each file in turn; a file that cannot be read is reported on
/// standard error and the others still are.
int writeReports(const TacdumpOptions &options)
{
    const auto output = outputIdentity("-");
    // The reports of the other files would land in it: nothing is written.
    if (outputIsAnInput(options.files, output)) {
        return badInput;
    }
    StandardOutput out;
    bool anyUnread = false;
    bool first = true;
    for (const QByteArray &name : options.files) {
        const std::optional<TacticsDump> dump = readDump(name, options, output);
        if (!dump) {
            anyUnread = true;
            continue;
        }
        if (!first && !options.json) {
            out.write("\n");
        }
        first = false;
        out.write(report(name, options, *dump));
        if (out.failed()) {
            break;
        }
    }
    if (const std::error_code error = out.finish()) {
        printError(QStringLiteral("standard output: ") + QString::fromLocal8Bit(error.message()));
        return failed;
    }
    return anyUnread ? badInput : succeeded;
}

/// Writes the help or the version; their writes are checked as a report's are.
int writeShown(const QString &text)
{
    StandardOutput out;
    out.write(text.toUtf8());
    if (const std::error_code error = out.finish()) {
        printError(QStringLiteral("standard output: ") + QString::fromLocal8Bit(error.message()));
        return failed;
    }
    return succeeded;
}

} // namespace

int main(int argc, char *argv[])
{
    tactics::setUpStandardStreams();
    const QStringList arguments = programArguments(argc, argv);
    const std::unique_ptr<QCoreApplication> app = createApplication(arguments);
    QCoreApplication::setApplicationName(QStringLiteral("tacdump"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TACVIEW_VERSION));

    const ParsedCommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.error.isEmpty()) {
        if (!commandLine.usageError) {
            printError(commandLine.error);
            return badInput;
        }
        return usageError(commandLine.error);
    }
    if (!commandLine.shown.isEmpty()) {
        return writeShown(commandLine.shown);
    }
    if (commandLine.options.htmlPath) {
        return writeWebPage(commandLine.options);
    }
    if (commandLine.options.gifPath) {
        return drawAnimation(commandLine.options);
    }
    return commandLine.options.pngPath ? drawPicture(commandLine.options)
                                       : writeReports(commandLine.options);
}
