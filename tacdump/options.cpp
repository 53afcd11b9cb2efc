/*
 * Turns tacdump's argument list into a ParsedCommandLine: filled TacdumpOptions, an error message,
 * or help or version text to show. parseCommandLine declares every option on a QCommandLineParser,
 * parses, answers --help and --version first, refuses a value option given twice, and then hands
 * the parser to optionsFrom. optionsFrom decides which options may go together and passes on to
 * htmlOptions or gifOptions for those modes, filling the text, JSON and PNG settings itself
 * otherwise. Each helper returns at the first problem it finds, so at most one error is reported.
 * A name that canBeFileName refuses comes back through unnameable with usageError false; every
 * other error comes through wrong with usageError true.
 */
#include "tacdump/options.h"

#include "names/filenames.h"
#include "names/programarguments.h"
#include "tactics/pitchgeometry.h"
#include "tactics/playpath.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <numeric>

namespace {

/// The area asked for, or nothing when the argument is no area number.
std::optional<tactics::AreaNumber> areaNumber(const QString &text)
{
    // toInt with a flag tells a real 0 from failed text, so "abc" or an empty value gives nothing
    // rather than the 0 that toInt returns on failure.
    bool isNumber = false;
    const int area = text.toInt(&isNumber);
    // Areas are numbered from 1, so 0 and negative numbers are refused, as is anything above
    // tactics::areaCount.
    if (!isNumber || area < 1 || area > tactics::areaCount) {
        return std::nullopt;
    }
    return static_cast<tactics::AreaNumber>(area);
}

/// The areas of --path, or nothing when one of them is no area number.
std::optional<std::vector<tactics::AreaNumber>> areaNumbers(const QString &text)
{
    std::vector<tactics::AreaNumber> areas;
    // Each comma-separated item must be one area on its own: an empty item, as in "18,,23", with a
    // trailing comma, or in an empty --path value, fails areaNumber.
    for (const QString &item : text.split(u',')) {
        const auto area = areaNumber(item.trimmed());
        if (!area) {
            // One bad item refuses the whole list; no partial path is ever returned.
            return std::nullopt;
        }
        areas.push_back(*area);
    }
    return areas;
}

/// --gif, --column, --path, --there-and-back and --one-way.
using PlayOptions = std::array<const QCommandLineOption *, 5>;

// A usage error: usageError keeps its default of true, and the options stay default-constructed.
ParsedCommandLine wrong(const QString &error)
{
    return { {}, error, {} };
}

// Text for --help or --version with an empty error, so the caller shows it instead of any report.
ParsedCommandLine shown(const QString &text)
{
    return { {}, {}, text };
}

/// A name that the system cannot take: refused, not turned into another name.
ParsedCommandLine unnameable(const QString &name)
{
    // The fourth member sets usageError to false: the fault is in a name, not in how the options
    // are combined.
    return { {},
             QStringLiteral("%1: The name holds a lone UTF-16 surrogate; no file can be opened "
                            "or written by it.")
                 .arg(quotedName(argumentBytes(name))),
             {},
             false };
}

/// The output named by `option`'s value, or what is wrong with it.
QString outputName(const QCommandLineParser &parser, const QCommandLineOption &option,
                   std::optional<QByteArray> &name)
{
    const QString given = parser.value(option);
    // An empty value names no picture; the message uses the option's long name, the last of its
    // names.
    if (given.isEmpty()) {
        return QStringLiteral("--%1 needs the name of the picture to write.")
            .arg(option.names().constLast());
    }
    // A name that canBeFileName refuses leaves `name` empty while the returned error is still
    // empty, so the caller has to test `name` to see it, as gifOptions does.
    if (canBeFileName(given)) {
        name = argumentBytes(given);
    }
    return {};
}

/// The areas of the play that --column or --path asks for, or what is wrong with them.
QString playPath(const QCommandLineParser &parser, const QCommandLineOption &columnOption,
                 const QCommandLineOption &pathOption, std::vector<tactics::AreaNumber> &path)
{
    // Equal means both or neither were given; exactly one of --column and --path must choose the
    // play.
    if (parser.isSet(columnOption) == parser.isSet(pathOption)) {
        return QStringLiteral("--gif needs either --column or --path.");
    }
    if (parser.isSet(columnOption)) {
        bool isNumber = false;
        const int column = parser.value(columnOption).toInt(&isNumber);
        // Past this check the column lies in 1..areaColumns, so columnPath gets areaColumns -
        // column: areaColumns - 1 for column 1, down to 0 for the last column.
        if (!isNumber || column < 1 || column > tactics::areaColumns) {
            return QStringLiteral("The column must be a number from 1 to 5, not '%1'.")
                .arg(parser.value(columnOption));
        }
        // Counted from the right, as the areas are numbered: column 1 holds area 1.
        path = tactics::columnPath(tactics::areaColumns - column);
        return {};
    }
    // The text is quoted as given in the error, so the user sees the exact argument that failed.
    const auto areas = areaNumbers(parser.value(pathOption));
    if (!areas) {
        return QStringLiteral("The path must be area numbers from 1 to 35 joined by commas, "
                              "not '%1'.")
            .arg(parser.value(pathOption));
    }
    // The steps are counted with a default-constructed Tactic, before any tactics file is read;
    // the limit is on what playSteps yields, not on how many numbers were listed.
    if (tactics::playSteps(tactics::Tactic(), *areas).size() < 2) {
        return QStringLiteral("The path must go through at least two areas.");
    }
    // Only a path that passed both checks is stored; on any error `path` is left as it was.
    path = *areas;
    return {};
}

/// What --gif asks for, or what is wrong with it.
ParsedCommandLine gifOptions(const QCommandLineParser &parser, TacdumpOptions options,
                             const PlayOptions &play)
{
    // The pointers are unpacked in the order in which parseCommandLine builds the array, so
    // play[0] is --gif.
    const auto &[gifOption, columnOption, pathOption, backOption, oneWayOption] = play;
    // `options` is taken by value, so these checks change only the copy that is returned.
    if (options.files.size() > 1) {
        return wrong(
            QStringLiteral("--gif draws one tactics file, not %1.").arg(options.files.size()));
    }
    // outputName gives an error only for an empty value; a name that cannot be used shows up as
    // gifPath still being empty, which is checked next.
    if (QString error = outputName(parser, *gifOption, options.gifPath); !error.isEmpty()) {
        return wrong(error);
    }
    if (!options.gifPath) {
        return unnameable(parser.value(*gifOption));
    }
    if (QString error = playPath(parser, *columnOption, *pathOption, options.playPath);
        !error.isEmpty()) {
        return wrong(error);
    }
    // These two flags are only refused together here; playConflict has already refused either one
    // without --gif.
    if (parser.isSet(*backOption) && parser.isSet(*oneWayOption)) {
        return wrong(QStringLiteral("--there-and-back and --one-way do not go together."));
    }
    // A column is played there and back by default, so that the animation loops without a
    // jump; a path as given.
    if (parser.isSet(*backOption) || (parser.isSet(*columnOption) && !parser.isSet(*oneWayOption))) {
        // thereAndBack runs after the path is fixed and before the length check, so the way back
        // counts against the limit below.
        options.playPath = tactics::thereAndBack(options.playPath);
    }
    // A play that fits one way can be refused here once it is doubled for there and back; the
    // count is taken on the final playPath.
    if (const std::size_t areas = tactics::playSteps(tactics::Tactic(), options.playPath).size();
        areas > tactics::maxAnimatedAreas) {
        return wrong(QStringLiteral("The play goes through %1 ball areas; an animation goes "
                                    "through at most %2.")
                         .arg(areas)
                         .arg(tactics::maxAnimatedAreas));
    }
    // The animation keeps all areas from 1 to tactics::areaCount in order; iota counts up from
    // AreaNumber(1).
    options.areas.resize(tactics::areaCount);
    std::iota(options.areas.begin(), options.areas.end(), tactics::AreaNumber(1));
    return { options, {}, {} };
}

/// What is wrong with --gif and its options beside the `others`; empty when nothing is.
QString playConflict(const QCommandLineParser &parser,
                     const std::array<const QCommandLineOption *, 4> &others,
                     const PlayOptions &play)
{
    const auto &[gifOption, columnOption, pathOption, backOption, oneWayOption] = play;
    // The other options are checked first, so --png with --gif and --column reports the --png
    // conflict before anything about the play.
    for (const QCommandLineOption *other : others) {
        if (parser.isSet(*other) && parser.isSet(*gifOption)) {
            return QStringLiteral("--%1 and --gif do not go together.")
                .arg(other->names().constLast());
        }
    }
    // --column, --path, --there-and-back and --one-way only shape a play, so each of them is
    // refused when --gif is absent.
    for (const QCommandLineOption *path : { columnOption, pathOption, backOption, oneWayOption }) {
        if (parser.isSet(*path) && !parser.isSet(*gifOption)) {
            return QStringLiteral("--%1 goes only with --gif.").arg(path->names().constLast());
        }
    }
    return {};
}

/// What --html asks for, or what is wrong with it beside the `others`.
ParsedCommandLine htmlOptions(const QCommandLineParser &parser, TacdumpOptions options,
                              const QCommandLineOption &htmlOption,
                              const std::vector<const QCommandLineOption *> &others)
{
    // Every other option, the five play options included, is refused with --html; the first one
    // that is set, in the order given, is named.
    for (const QCommandLineOption *other : others) {
        if (parser.isSet(*other)) {
            return wrong(QStringLiteral("--%1 and --html do not go together.")
                             .arg(other->names().constLast()));
        }
    }
    if (options.files.size() > 1) {
        return wrong(
            QStringLiteral("--html writes one tactics file, not %1.").arg(options.files.size()));
    }
    if (parser.value(htmlOption).isEmpty()) {
        return wrong(QStringLiteral("--html needs the name of the page to write."));
    }
    // An empty value was refused just above, so only a name that canBeFileName refuses reaches
    // unnameable.
    if (!canBeFileName(parser.value(htmlOption))) {
        return unnameable(parser.value(htmlOption));
    }
    // The page name keeps its bytes through argumentBytes, like the files' names.
    options.htmlPath = argumentBytes(parser.value(htmlOption));
    options.areas.resize(tactics::areaCount);
    std::iota(options.areas.begin(), options.areas.end(), tactics::AreaNumber(1));
    return { options, {}, {} };
}

/// What the parsed arguments ask for, or what is wrong with them.
ParsedCommandLine optionsFrom(const QCommandLineParser &parser,
                              const QCommandLineOption &areaOption,
                              const QCommandLineOption &jsonOption,
                              const QCommandLineOption &jsonLinesOption,
                              const QCommandLineOption &pngOption, const PlayOptions &play,
                              const QCommandLineOption &htmlOption)
{
    // play.front() is --gif by the order in which parseCommandLine fills PlayOptions.
    const QCommandLineOption *gifOption = play.front();
    const QStringList files = parser.positionalArguments();
    // Every mode needs at least one file, and this is checked before any option conflict.
    if (files.isEmpty()) {
        return wrong(QStringLiteral("No tactics file given."));
    }
    // --html is dispatched before the JSON and PNG checks, so --html with --json reports the
    // --json and --html conflict rather than another one.
    if (parser.isSet(htmlOption)) {
        TacdumpOptions options;
        for (const QString &file : files) {
            if (!canBeFileName(file)) {
                return unnameable(file);
            }
            // Files are stored as argumentBytes gives them, so their names keep their bytes.
            options.files.push_back(argumentBytes(file));
        }
        return htmlOptions(parser, options, htmlOption,
                           { &areaOption, &jsonOption, &jsonLinesOption, &pngOption,
                             play[0], play[1], play[2], play[3], play[4] });
    }
    if (parser.isSet(jsonOption) && parser.isSet(jsonLinesOption)) {
        return wrong(QStringLiteral("--json and --json-lines do not go together."));
    }
    // Both JSON forms are refused with --png; the first name is used, as each of these options has
    // only one.
    for (const QCommandLineOption *json : { &jsonOption, &jsonLinesOption }) {
        if (parser.isSet(*json) && parser.isSet(pngOption)) {
            return wrong(QStringLiteral("--%1 and --png do not go together.")
                             .arg(json->names().constFirst()));
        }
    }
    // After this check --gif is set only without --json, --json-lines, --png and --area, and the
    // play options only with --gif.
    if (const QString error
        = playConflict(parser, { &jsonOption, &jsonLinesOption, &pngOption, &areaOption }, play);
        !error.isEmpty()) {
        return wrong(error);
    }

    // File names are checked only after every option conflict, so a usage error is reported before
    // a bad name.
    TacdumpOptions options;
    for (const QString &file : files) {
        if (!canBeFileName(file)) {
            return unnameable(file);
        }
        options.files.push_back(argumentBytes(file));
    }
    // On the --gif path the JSON flags, pngPath and oneArea keep their defaults, since
    // playConflict ruled those options out.
    if (parser.isSet(*gifOption)) {
        return gifOptions(parser, options, play);
    }
    options.jsonLines = parser.isSet(jsonLinesOption);
    // --json-lines sets json too, so code that tests json alone sees both forms.
    options.json = options.jsonLines || parser.isSet(jsonOption);
    if (parser.isSet(pngOption)) {
        // files.size() equals options.files.size() here, since every file was pushed or the
        // function returned.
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
        // For example, --area 7 gives areas {7} with oneArea true.
        options.areas = { *area };
    } else {
        // Without --area every area is reported, in order from 1 to tactics::areaCount.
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
    // --help-all is declared so that it parses, but it is hidden from the help text; below it
    // answers exactly like --help.
    QCommandLineOption helpAllOption(QStringLiteral("help-all"));
    helpAllOption.setFlags(QCommandLineOption::HiddenFromHelp);
    // addVersionOption also puts -v and --version on the parser; the option it returns is kept so
    // that it can be tested after parsing.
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
    const QCommandLineOption gifOption(
        QStringLiteral("gif"),
        QStringLiteral("Write the play along --column or --path into <OUT> (- for standard "
                       "output) as an animated GIF, as the editor exports it, and write no "
                       "text. One tactics file only."),
        QStringLiteral("OUT"));
    const QCommandLineOption columnOption(
        QStringLiteral("column"),
        QStringLiteral("With --gif: play column <N> of ball areas, 1 to 5 from the right as the "
                       "areas are numbered (column 1 holds area 1), from the bottom goal to the "
                       "top one."),
        QStringLiteral("N"));
    const QCommandLineOption pathOption(
        QStringLiteral("path"),
        QStringLiteral("With --gif: play the ball areas <AREAS> in turn, numbers joined by "
                       "commas (18,23,28)."),
        QStringLiteral("AREAS"));
    const QCommandLineOption backOption(
        QStringLiteral("there-and-back"),
        QStringLiteral("With --gif: play the path and then back along it to where it began, "
                       "so that the animation loops without a jump; a column's play does so "
                       "unless --one-way is given."));
    const QCommandLineOption oneWayOption(
        QStringLiteral("one-way"),
        QStringLiteral("With --gif: play the column or path only once, from its first area to "
                       "its last."));
    const QCommandLineOption htmlOption(
        QStringLiteral("html"),
        QStringLiteral("Write the tactic into <OUT> (- for standard output) as one web page "
                       "that any browser opens with nothing to install or fetch, and write no "
                       "text. One tactics file only."),
        QStringLiteral("OUT"));
    parser.addOptions({ helpOption, helpAllOption, areaOption, jsonOption, jsonLinesOption,
                        pngOption, gifOption, columnOption, pathOption, backOption,
                        oneWayOption, htmlOption });
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The tactics files, each reported in turn; with --json and several "
                       "files, one JSON object a line."),
        QStringLiteral("FILE..."));

    // parse rather than process: on an unknown option or a missing value, Qt neither prints nor
    // exits, and its error text comes back as a usage error.
    if (!parser.parse(arguments)) {
        return wrong(parser.errorText());
    }
    // Help is answered before version and before every other check, so --help still shows help
    // alongside options that do not go together.
    if (parser.isSet(helpOption) || parser.isSet(helpAllOption)) {
        return shown(parser.helpText());
    }
    if (parser.isSet(versionOption)) {
        return shown(QCoreApplication::applicationName() + u' '
                     + QCoreApplication::applicationVersion() + u'\n');
    }
    // Only options that take a value are checked; values() holds one entry per occurrence, so
    // --area 3 --area 4 is refused rather than one value winning, while flags such as --json may
    // repeat.
    for (const QCommandLineOption *option : { &areaOption, &pngOption, &gifOption, &columnOption,
                                              &pathOption, &htmlOption }) {
        if (parser.values(*option).size() > 1) {
            return wrong(QStringLiteral("--%1 is given more than once.")
                             .arg(option->names().constLast()));
        }
    }

    return optionsFrom(parser, areaOption, jsonOption, jsonLinesOption, pngOption,
                       { &gifOption, &columnOption, &pathOption, &backOption, &oneWayOption },
                       htmlOption);
}
