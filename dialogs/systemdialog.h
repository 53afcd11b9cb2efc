#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

// Which dialog asks for a file, and how the longest path that the callers hold is counted:
// each system's answer lives in its own source file.

/// The options that choose the dialog: Qt's own widget dialog on Linux, the system's common
/// dialog on Windows.
QFileDialog::Options dialogChoice();

/// Shows the file dialog, set up by setUpFileDialog, and gives the full path chosen, or empty
/// text. A path longer than the 254 that the callers hold (bytes of the name on Linux,
/// characters on Windows) is refused with a message, and the user chooses again: in the same
/// dialog where it stays open, in the dialog shown anew in that path's folder where the system
/// closes its own.
QString promptLimitedPath(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode,
                          const QString &filterList, const std::optional<QString> &dialogTitle,
                          const std::optional<QString> &defaultExt);
