#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

/// A file dialog: owner window, filter list, title, default extension, and the file to propose
/// or the folder to start in (empty for the default) in; the chosen path, or empty text, out.
using FilePrompt = std::function<QString(QWidget *, const QString &, const std::optional<QString> &,
                                         const std::optional<QString> &, const QString &)>;

/// A question with a button for each choice; gives the chosen one of the choices, or empty
/// text when the user closed the box without choosing.
using Question = std::function<QString(QWidget *, const QString &, const QStringList &)>;

/// A message for the user to read.
using Notice = std::function<void(QWidget *, const QString &)>;

/// Everything the editor asks the user, replaceable so that tests need no real dialog.
struct EditorPrompts
{
    FilePrompt openFile;
    FilePrompt saveFile;
    Question ask;
    Notice tell;

    /// The real dialogs and message boxes.
    static EditorPrompts standard();
    /// Fills in what is missing with the real ones.
    EditorPrompts completed() const;
};

/// The choices the editor's questions offer: names for the program, never shown; the buttons
/// carry translated labels.
namespace Choice {
inline const QString save = QStringLiteral("Save");
inline const QString discard = QStringLiteral("Discard");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString open = QStringLiteral("Open");
inline const QString replace = QStringLiteral("Replace");
inline const QString overwrite = QStringLiteral("Overwrite");
inline const QString keepLeft = QStringLiteral("Keep the Left Half");
inline const QString keepRight = QStringLiteral("Keep the Right Half");
} // namespace Choice
