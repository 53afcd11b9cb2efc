#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The longest path that the dialogs give, as each system counts it, and how the refusal of a
// longer one shows: the test's own table, one source file per system.

struct PathLimitCase
{
    const char *name = "";
    QString path;
    bool refused = false;
};

/// Paths at the limit and one past it, under `base`: their folders made, their files not.
QList<PathLimitCase> pathLimitCases(const QString &base);

/// The message that refuses a path.
QString refusalText();

/// The documents that tell the user of the limit.
QStringList limitDocuments();

/// Whether the dialog is the system's own (Qt shows it for a plain QFileDialog only, and
/// falls back to its widgets where the platform has none) rather than Qt's widget dialog.
bool systemDialogExpected();
