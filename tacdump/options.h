#pragma once

#include "tactics/types.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// What tacdump is asked to do.
struct TacdumpOptions
{
    QString fileName;
    /// Every area in order, or the one that --area names.
    std::vector<tactics::AreaNumber> areas;
    bool oneArea = false;
    bool json = false;
    /// Where --png writes the picture; nothing for text.
    std::optional<QString> pngPath;
};

/// The options, or what is wrong with the command line.
struct ParsedCommandLine
{
    TacdumpOptions options;
    /// Empty when the command line is right.
    QString error;
};

/// Reads tacdump's command line. --help and --version are shown at once and end the program.
ParsedCommandLine parseCommandLine(const QStringList &arguments);
