#pragma once

#include "viewer/platformchoice.h"

#include <QByteArray>
#include <QList>

// The platforms the viewer must ask for on this system: the test's own table, one source file
// per system.

struct PlatformCase
{
    const char *name;
    DisplayEnvironment environment;
    QByteArray expected;
};

QList<PlatformCase> platformCases();
