#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

// The file dialog as the programs show it, set up in this one place.

/// Sets up `dialog`: the dialog this system asks with, the descriptions of `filterList` shown as
/// given, names matched whatever their case, the side bar, and the program's folder to start in.
/// filterList: description/pattern pairs joined by single NULs (QChar(0)).
/// dialogTitle / defaultExt: std::nullopt means absent (distinct from an empty text).
void setUpFileDialog(QFileDialog &dialog, QFileDialog::AcceptMode acceptMode,
                     const QString &filterList, const std::optional<QString> &dialogTitle,
                     const std::optional<QString> &defaultExt);

/// The dialog set up as above, with no limit on the path beyond the system's. `start` is the
/// file to propose, or the folder to start in; empty for the program's folder. Gives the full
/// path chosen, or empty text.
QString promptFile(QWidget *ownerWindow, QFileDialog::AcceptMode acceptMode,
                   const QString &filterList, const std::optional<QString> &dialogTitle,
                   const std::optional<QString> &defaultExt, const QString &start);
