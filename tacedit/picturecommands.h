#pragma once

#include "tacedit/editorprompts.h"
#include "tactics/types.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <string>

class QImage;
class TacticDocument;

/// File, Export Picture and Export Sheet: the pitch as shown, and all the areas on one sheet,
/// drawn as tacdump draws them and written to a PNG at once or not at all.
class PictureCommands : public QObject
{
    Q_OBJECT

public:
    PictureCommands(TacticDocument *document, const EditorPrompts &prompts, QWidget *window);

    /// The pitch with the formation of `area`.
    static QImage pitchPicture(const TacticDocument &document, tactics::AreaNumber area);
    /// The formations of all the areas on one sheet.
    static QImage sheet(const TacticDocument &document);

    void exportPicture(tactics::AreaNumber area);
    void exportSheet();

signals:
    /// What the last export did, for the status bar.
    void reported(const QString &message);

private:
    /// Writes `image` where the user says; `done` tells it of the file's name.
    void write(const QImage &image, const QString &title,
               const std::function<QString(const QString &)> &done);
    /// Whether `name` leads to the file of the tactic open in the window.
    bool isOpenTactic(const std::string &name) const;
    /// Asks before the existing file `name` is replaced, warning when it is not a picture.
    bool mayReplace(const std::string &name, const QString &shownName);

    QString lastName;

    TacticDocument *document;
    EditorPrompts prompts;
    QWidget *window;
};
