#pragma once

#include "tacedit/editorprompts.h"
#include "tactics/playpath.h"
#include "tactics/types.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QImage;
class TacticDocument;

/// File, Export Picture as Shown, Export Plain Picture, Export Sheet, Export Animation and
/// Export Web Page: the pitch as the window shows it, the pitch and all the areas as tacdump
/// draws them, Play as an animated GIF and the tactic as one web page, each written at once or
/// not at all.
class PictureCommands : public QObject
{
    Q_OBJECT

public:
    PictureCommands(TacticDocument *document, const EditorPrompts &prompts, QWidget *window);

    /// The pitch with the formation of `area`.
    static QImage pitchPicture(const TacticDocument &document, tactics::AreaNumber area);
    /// The formations of all the areas on one sheet.
    static QImage sheet(const TacticDocument &document);
    /// The pitch as the window shows `area`: numbers, ball and frame; with `captioned`, a line
    /// under it names the file and the area.
    static QImage shownPitchPicture(const TacticDocument &document, tactics::AreaNumber area,
                                    bool captioned);

    void exportPicture(tactics::AreaNumber area);
    void exportShownPicture(tactics::AreaNumber area);
    void exportSheet();
    /// Play along `path`, `secondsPerArea` from one area to the next, as an animated GIF.
    void exportAnimation(const std::vector<tactics::AreaNumber> &path, double secondsPerArea);

    /// The tactic as one web page that plays `secondsPerArea` from one area to the next.
    void exportWebPage(double secondsPerArea);

    /// Whether pictures as shown carry the caption line.
    void setCaptioned(bool on);
    bool isCaptioned() const { return captioned; }

signals:
    /// What the last export did, for the status bar.
    void reported(const QString &message);

private:
    enum class Format { png, gif, html };

    /// Writes what `encode` gives where the user says, nothing when it gives nothing;
    /// `done` tells it of the file's name.
    void write(Format format, const std::function<std::optional<QByteArray>()> &encode,
               const QString &title, const std::function<QString(const QString &)> &done);
    /// The play as a GIF, with a progress dialog that may cancel it: then nothing.
    std::optional<QByteArray> drawAnimation(const std::vector<tactics::PlayStep> &steps,
                                            double secondsPerArea);
    void writePng(const QImage &image, const QString &title,
                  const std::function<QString(const QString &)> &done);
    /// Whether `name` leads to the file of the tactic open in the window.
    bool isOpenTactic(const std::string &name) const;
    /// Asks before the existing file `name` is replaced, warning when it is not a picture.
    bool mayReplace(Format format, const std::string &name, const QString &shownName);

    QString lastName;
    bool captioned = false;

    TacticDocument *document;
    EditorPrompts prompts;
    QWidget *window;
};
