#include "tacdump/jsonreport.h"
#include "tacdump/pitchpictures.h"
#include "tacdump/tacticsdump.h"
#include "tacdump/textreport.h"

#include "tactics/tacticsfile.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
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

void print(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

int usageError(const QString &message)
{
    printError(message + QStringLiteral(" Try 'tacdump --help'."));
    return badInput;
}

/// The area asked for, or nothing when the argument is no area number.
std::optional<tactics::AreaNumber> areaNumber(const QString &text)
{
    bool isNumber = false;
    const int area = text.toInt(&isNumber);
    if (!isNumber || area < 1 || area > tactics::areaCount) {
        return std::nullopt;
    }
    return static_cast<tactics::AreaNumber>(area);
}

bool writePng(const QString &path, const QImage &image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        printError(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        printError(QStringLiteral("%1: %2").arg(path, writer.errorString()));
        return false;
    }
    if (!file.commit()) {
        printError(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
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
/// only: no display unless a platform is asked for.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char *argv[])
{
    const bool drawsPictures = std::any_of(argv + 1, argv + argc, [](const char *argument) {
        return qstrcmp(argument, "--png") == 0 || qstrncmp(argument, "--png=", 6) == 0;
    });
    if (!drawsPictures) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    defaultMessageHandler = qInstallMessageHandler(skipRuntimeFolderWarning);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = createApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tacdump"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TACVIEW_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the formations of a football tactics file: where each of the ten "
                       "players\nstands for each of the 35 ball areas."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption areaOption(
        { QStringLiteral("a"), QStringLiteral("area") },
        QStringLiteral("Only ball area <N>, 1 to 35: each player's position, code, cell and "
                       "marker."),
        QStringLiteral("N"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Write JSON instead of text."));
    const QCommandLineOption pngOption(
        QStringLiteral("png"),
        QStringLiteral("Draw the pitch with the formation of the area into <OUT>, or without "
                       "--area a sheet of all 35 formations, and write no text."),
        QStringLiteral("OUT"));
    parser.addOptions({ areaOption, jsonOption, pngOption });
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The tactics file."));

    if (!parser.parse(QCoreApplication::arguments())) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(helpOption)) {
        parser.showHelp(succeeded);
    }
    if (parser.isSet(versionOption)) {
        parser.showVersion();
    }

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        return usageError(QStringLiteral("No tactics file given."));
    }
    if (files.size() > 1) {
        return usageError(QStringLiteral("One tactics file at a time, not %1.").arg(files.size()));
    }
    if (parser.isSet(jsonOption) && parser.isSet(pngOption)) {
        return usageError(QStringLiteral("--json and --png do not go together."));
    }
    std::vector<tactics::AreaNumber> areas(tactics::areaCount);
    std::iota(areas.begin(), areas.end(), tactics::AreaNumber(1));
    if (parser.isSet(areaOption)) {
        const auto area = areaNumber(parser.value(areaOption));
        if (!area) {
            return usageError(QStringLiteral("The area must be a number from 1 to 35, not '%1'.")
                                  .arg(parser.value(areaOption)));
        }
        areas = { *area };
    }

    const QString &fileName = files.front();
    tactics::TacticsFile file;
    if (const std::error_code error = file.Open(QFile::encodeName(fileName).toStdString())) {
        printError(QStringLiteral("%1: %2").arg(fileName, QString::fromLocal8Bit(error.message())));
        return badInput;
    }
    const TacticsDump dump = TacticsDump::read(file, areas);
    file.Close();

    if (parser.isSet(pngOption)) {
        const QImage image
            = parser.isSet(areaOption) ? areaPicture(dump.areas.front()) : sheetPicture(dump.areas);
        return writePng(parser.value(pngOption), image) ? succeeded : failed;
    }
    if (parser.isSet(jsonOption)) {
        print(jsonReport(fileName, dump));
    } else if (parser.isSet(areaOption)) {
        print(textAreas(fileName, dump).toUtf8());
    } else {
        print(textTable(fileName, dump).toUtf8());
    }
    return succeeded;
}
