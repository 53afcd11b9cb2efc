#pragma once

#include <QString>
#include <QStringList>

// A program's arguments as the system gives them, and names the system can take back. Each
// system's way lives in its own source file.

/// The program's arguments as text, its own name first, decoded so that argumentBytes gives
/// each name back as the system takes it: on Linux argumentText of each argument's bytes; on
/// Windows the arguments of the UTF-16 command line, which keeps names that the ANSI code page
/// of `argv` would lose. `argc` and `argv` are what main got, or what is left of them once Qt
/// has taken out its own options: those are left out here too.
QStringList programArguments(int argc, char *argv[]);

/// Whether argumentBytes of `argument` names a file the system can open. Every name can on
/// Linux, where names are bytes; on Windows a name is UTF-16 and goes to the system as UTF-8,
/// which cannot hold a lone surrogate: such a name is refused, not turned into another.
bool canBeFileName(const QString &argument);
