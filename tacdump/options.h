#pragma once

#include "tactics/types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// What tacdump is asked to do.
struct TacdumpOptions
{
    /// The tactics files, as the names' bytes.
    std::vector<QByteArray> files;
    /// Every area in order, or the one that --area names.
    std::vector<tactics::AreaNumber> areas;
    bool oneArea = false;
    bool json = false;
    /// One JSON object a line, whatever the number of files (--json-lines).
    bool jsonLines = false;
    /// Where --png writes the picture ("-" for standard output); nothing for text.
    std::optional<QByteArray> pngPath;
    /// Where --html writes the web page ("-" for standard output); nothing for no page.
    std::optional<QByteArray> htmlPath;
    /// Where --gif writes the play ("-" for standard output); nothing for no play.
    std::optional<QByteArray> gifPath;
    /// The areas the play goes through: a column from goal to goal (--column) or --path.
    std::vector<tactics::AreaNumber> playPath;
};

/// The options, or what is wrong with the command line.
struct ParsedCommandLine
{
    TacdumpOptions options;
    /// Empty when the command line is right.
    QString error;
    /// What --help or --version asks to show instead of any report; empty otherwise.
    QString shown;
    /// Whether the error is in how tacdump is used, which --help explains, rather than in a
    /// name.
    bool usageError = true;
};

/// Reads tacdump's command line, each argument as programArguments gives it, so that names
/// keep their bytes.
ParsedCommandLine parseCommandLine(const QStringList &arguments);
