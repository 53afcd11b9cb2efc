#pragma once

#include <QString>

/// How many times this process holds the file at `path` open. Windows cannot count them: there
/// it is 1 while any program holds the file open, 0 otherwise. One source file per system.
int openCount(const QString &path);
