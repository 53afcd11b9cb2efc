#include "tacdump/jsonreport.h"
#include "tacdump/options.h"
#include "tacdump/pitchpictures.h"
#include "tacdump/tacticsdump.h"
#include "tacdump/textreport.h"

#include "tactics/tacticsfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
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

void print(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

int usageError(const QString &message)
{
    printError(message + QStringLiteral(" Try 'tacdump --help'."));
    return badInput;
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

/// Writes the report or the picture that the options ask for.
int report(const TacdumpOptions &options, const TacticsDump &dump)
{
    if (options.pngPath) {
        const QImage image
            = options.oneArea ? areaPicture(dump.areas.front()) : sheetPicture(dump.areas);
        return writePng(*options.pngPath, image) ? succeeded : failed;
    }
    if (options.json) {
        print(jsonReport(options.fileName, dump));
    } else if (options.oneArea) {
        print(textAreas(options.fileName, dump).toUtf8());
    } else {
        print(textTable(options.fileName, dump).toUtf8());
    }
    return succeeded;
}

int run(const TacdumpOptions &options)
{
    tactics::TacticsFile file;
    if (const std::error_code error
        = file.Open(QFile::encodeName(options.fileName).toStdString())) {
        printError(QStringLiteral("%1: %2").arg(options.fileName,
                                                QString::fromLocal8Bit(error.message())));
        return badInput;
    }
    const TacticsDump dump = TacticsDump::read(file, options.areas);
    file.Close();
    return report(options, dump);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = createApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tacdump"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TACVIEW_VERSION));

    const ParsedCommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
    if (!commandLine.error.isEmpty()) {
        return usageError(commandLine.error);
    }
    return run(commandLine.options);
}
