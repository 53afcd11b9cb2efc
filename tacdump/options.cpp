#include "tacdump/options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <numeric>

namespace {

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

ParsedCommandLine wrong(const QString &error)
{
    return { {}, error };
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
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

    if (!parser.parse(arguments)) {
        return wrong(parser.errorText());
    }
    if (parser.isSet(helpOption)) {
        parser.showHelp(0);
    }
    if (parser.isSet(versionOption)) {
        parser.showVersion();
    }

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        return wrong(QStringLiteral("No tactics file given."));
    }
    if (files.size() > 1) {
        return wrong(QStringLiteral("One tactics file at a time, not %1.").arg(files.size()));
    }
    if (parser.isSet(jsonOption) && parser.isSet(pngOption)) {
        return wrong(QStringLiteral("--json and --png do not go together."));
    }

    TacdumpOptions options;
    options.fileName = files.front();
    options.json = parser.isSet(jsonOption);
    if (parser.isSet(pngOption)) {
        options.pngPath = parser.value(pngOption);
    }
    options.oneArea = parser.isSet(areaOption);
    if (options.oneArea) {
        const auto area = areaNumber(parser.value(areaOption));
        if (!area) {
            return wrong(QStringLiteral("The area must be a number from 1 to 35, not '%1'.")
                             .arg(parser.value(areaOption)));
        }
        options.areas = { *area };
    } else {
        options.areas.resize(tactics::areaCount);
        std::iota(options.areas.begin(), options.areas.end(), tactics::AreaNumber(1));
    }
    return { options, {} };
}
