#pragma once

#include "tacedit/editorprompts.h"
#include "tacedit/recentfiles.h"
#include "tactics/filereplace.h"

#include <QObject>
#include <QWidget>

class TacticDocument;

/// New, Open, Save and Save As, and the questions that keep a user's work from being lost:
/// unsaved changes before they would go, a file about to be replaced, a file changed on disk.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(TacticDocument *document, const EditorPrompts &prompts, QWidget *window);

    /// The sample formations a new tactic starts from, as their files are named ("4-4-2" for
    /// 442.tac).
    static QStringList sampleNames();
    /// A sample's name as the user's language writes it.
    static QString sampleTitle(const QString &name);

    void newFromSample(const QString &name);
    void open();
    /// Asks for a tactics file to read, titled `title`, as Open does: in the folder last used,
    /// with its filters. Empty text when the user chose none.
    QString askOpenPath(const QString &title);
    /// Opens `path` once the user has had the chance to keep unsaved changes.
    bool openAsked(const QString &path);
    bool save();
    bool saveAs();
    /// Whether the changes, if any, may go: saved, or discarded on purpose.
    bool maybeSave();

    RecentFiles &recentFiles() { return recent; }
    /// Shows a message about files to the user.
    void tell(const QString &text) { prompts.tell(window, text); }

signals:
    /// What the last command did, for the status bar.
    void reported(const QString &message);

private:
    /// Asks whether to open a file that does not look like a tactic, saying why it does not.
    bool mayOpenUnlike(const QString &fileName, std::size_t size);
    bool openPath(const QString &path);
    /// Where the file dialogs start: the folder last used, else the documents folder.
    QString startFolder() const;
    void rememberFolder(const QString &path);
    /// Saves to the file the system finds at `asked`.
    bool saveTo(const QString &asked);
    void tellSaveFailed(const QString &path, const std::error_code &error);
    /// Asks whether to save when the new file cannot keep all that the old one had.
    bool confirmLosses(const QString &path, const tactics::ReplaceLosses &losses);
    /// Whether the file on disk may be overwritten: unchanged since it was opened or last
    /// saved, or the user says so, asked again when it changes while the question is open.
    bool mayOverwriteDisk();
    /// When the file and its folder are gone: offers to save the tactic elsewhere.
    bool offerSaveElsewhere();

    TacticDocument *document;
    EditorPrompts prompts;
    QWidget *window;
    RecentFiles recent;
    /// The file whose attributes hidden from the user were let go at its last save: the file
    /// saved since has none that the user did not see.
    QString hiddenAttributesLetGo;
};
