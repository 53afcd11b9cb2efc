#include "tacdump/options.h"

#include "names/filenames.h"
#include "names/programarguments.h"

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
    return { {}, error, {} };
}

ParsedCommandLine shown(const QString &text)
{
    return { {}, {}, text };
}

/// A name that the system cannot take: refused, not turned into another name.
ParsedCommandLine unnameable(const QString &name)
{
    return { {},
             QStringLiteral("%1: The name holds a lone UTF-16 surrogate; no file can be opened "
                            "or written by it.")
                 .arg(quotedName(argumentBytes(name))),
             {},
             false };
}

/// What the parsed arguments ask for, or what is wrong with them.
ParsedCommandLine optionsFrom(const QCommandLineParser &parser,
                              const QCommandLineOption &areaOption,
                              const QCommandLineOption &jsonOption,
                              const QCommandLineOption &jsonLinesOption,
                              const QCommandLineOption &pngOption)
{
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        return wrong(QStringLiteral("No tactics file given."));
    }
    if (parser.isSet(jsonOption) && parser.isSet(jsonLinesOption)) {
        return wrong(QStringLiteral("--json and --json-lines do not go together."));
    }
    for (const QCommandLineOption *json : { &jsonOption, &jsonLinesOption }) {
        if (parser.isSet(*json) && parser.isSet(pngOption)) {
            return wrong(QStringLiteral("--%1 and --png do not go together.")
                             .arg(json->names().constFirst()));
        }
    }

    TacdumpOptions options;
    for (const QString &file : files) {
        if (!canBeFileName(file)) {
            return unnameable(file);
        }
        options.files.push_back(argumentBytes(file));
    }
    options.jsonLines = parser.isSet(jsonLinesOption);
    options.json = options.jsonLines || parser.isSet(jsonOption);
    if (parser.isSet(pngOption)) {
        if (files.size() > 1) {
            return wrong(QStringLiteral("--png draws one tactics file, not %1.").arg(files.size()));
        }
        const QString pngPath = parser.value(pngOption);
        if (pngPath.isEmpty()) {
            return wrong(QStringLiteral("--png needs the name of the picture to write."));
        }
        if (!canBeFileName(pngPath)) {
            return unnameable(pngPath);
        }
        options.pngPath = argumentBytes(pngPath);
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
    return { options, {}, {} };
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the formations of a football tactics file: where each of the ten "
                       "players\nstands for each of the 35 ball areas."));
    // tacdump hands Qt none of its arguments, so there are no Qt options to show: --help-all,
    // which Qt's parser would offer for them, is the same as --help.
    const QCommandLineOption helpOption({ QStringLiteral("h"), QStringLiteral("help") },
                                        QStringLiteral("Displays help on commandline options."));
    QCommandLineOption helpAllOption(QStringLiteral("help-all"));
    helpAllOption.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption areaOption(
        { QStringLiteral("a"), QStringLiteral("area") },
        QStringLiteral("Only ball area <N>, 1 to 35: each player's position, code, cell and "
                       "marker."),
        QStringLiteral("N"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Write JSON instead of text."));
    const QCommandLineOption jsonLinesOption(
        QStringLiteral("json-lines"),
        QStringLiteral("Write JSON Lines: one JSON object a line for each file, even for one."));
    const QCommandLineOption pngOption(
        QStringLiteral("png"),
        QStringLiteral("Draw the pitch with the formation of the area into <OUT> (- for "
                       "standard output), or without --area a sheet of all 35 formations, and "
                       "write no text. One tactics file only."),
        QStringLiteral("OUT"));
    parser.addOptions(
        { helpOption, helpAllOption, areaOption, jsonOption, jsonLinesOption, pngOption });
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The tactics files, each reported in turn; with --json and several "
                       "files, one JSON object a line."),
        QStringLiteral("FILE..."));

    if (!parser.parse(arguments)) {
        return wrong(parser.errorText());
    }
    if (parser.isSet(helpOption) || parser.isSet(helpAllOption)) {
        return shown(parser.helpText());
    }
    if (parser.isSet(versionOption)) {
        return shown(QCoreApplication::applicationName() + u' '
                     + QCoreApplication::applicationVersion() + u'\n');
    }

    return optionsFrom(parser, areaOption, jsonOption, jsonLinesOption, pngOption);
}
