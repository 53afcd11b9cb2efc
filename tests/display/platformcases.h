#pragma once

#include "display/platformchoice.h"

#include <QByteArray>
#include <QList>

// The platforms a window that places itself must ask for on this system, and whether there is
// a display at all: the test's own table, one source file per system.

struct PlatformCase
{
    const char *name;
    DisplayEnvironment environment;
    QByteArray expected;
    bool lacksDisplay = false;
};

QList<PlatformCase> platformCases();
