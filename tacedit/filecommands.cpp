/*
 * Runs the file commands for one tactic document; every command that would replace the open tactic
 * first goes through maybeSave, which may itself save. Opening reads the file at the path the
 * system resolves, asks about a name or size unlike a tactic's, then resets the document and
 * records the file in the recent files and the last-folder setting. Saving goes through saveTo,
 * which hands the document two callbacks: one asking about what the replaced file will lose, one
 * checking just before the write whether the file changed on disk. hiddenAttributesLetGo remembers
 * across saves which file's unreadable attributes the user already agreed to lose.
 */
#include "tacedit/filecommands.h"

#include "dialogs/tacticsfilter.h"
#include "names/filenames.h"
#include "names/systempathtext.h"
#include "tacedit/tacticdocument.h"
#include "words/reasonwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Passed through tr so that a translation can choose its own quotation marks, e.g. "4-4-2" becomes
// “4-4-2”.
QString quoted(const QString &name)
{
    //: How a file's name is quoted in a sentence.
    return FileCommands::tr("\u201C%1\u201D").arg(name);
}

} // namespace

// The window is the QObject parent, so these commands are destroyed with it.
FileCommands::FileCommands(TacticDocument *document, const EditorPrompts &prompts, QWidget *window)
    : QObject(window)
    , document(document)
    , prompts(prompts.completed())
    , window(window)
{
}

// The first is New's own key.
const char *const samples[] = {
    //: A formation File, New starts from: defenders, midfielders, forwards.
    QT_TRANSLATE_NOOP("FileCommands", "4-4-2"),   QT_TRANSLATE_NOOP("FileCommands", "4-3-3"),
    QT_TRANSLATE_NOOP("FileCommands", "3-5-2"),   QT_TRANSLATE_NOOP("FileCommands", "4-2-3-1"),
    QT_TRANSLATE_NOOP("FileCommands", "3-4-3"),   QT_TRANSLATE_NOOP("FileCommands", "5-3-2"),
    QT_TRANSLATE_NOOP("FileCommands", "4-1-4-1"),
};

// The untranslated keys in array order, so the first name is always New's own.
QStringList FileCommands::sampleNames()
{
    QStringList names;
    for (const char *sample : samples) {
        names << QString::fromLatin1(sample);
    }
    return names;
}

QString FileCommands::sampleTitle(const QString &name)
{
    // The Latin-1 key is looked up in the FileCommands context where QT_TRANSLATE_NOOP registered
    // it.
    return tr(name.toLatin1().constData());
}

void FileCommands::newFromSample(const QString &name)
{
    if (!maybeSave()) {
        return;
    }
    // Hyphens are dropped to find the resource: "4-2-3-1" reads ":/samples/4231.tac".
    QFile sample(QStringLiteral(":/samples/%1.tac").arg(QString(name).remove(u'-')));
    // A sample that cannot be read leaves the document as it is, with no report.
    if (!sample.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray bytes = sample.readAll();
    // An empty path leaves the new tactic untitled, so its first Save goes to Save As.
    document->reset(tactics::Tactic({ bytes.begin(), bytes.end() }), QString());
    emit reported(tr("New tactic from the %1 sample.").arg(sampleTitle(name)));
}

void FileCommands::open()
{
    if (!maybeSave()) {
        return;
    }
    const QString path = askOpenPath(tr("Open File"));
    // An empty path means the user cancelled the dialog.
    if (!path.isEmpty()) {
        openPath(path);
    }
}

QString FileCommands::askOpenPath(const QString &title)
{
    return prompts.openFile(window, editorFilterList(), title, std::nullopt, startFolder());
}

bool FileCommands::openAsked(const QString &path)
{
    // Short-circuits: if the user cancels keeping the changes, the path is never read.
    return maybeSave() && openPath(path);
}

bool FileCommands::openPath(const QString &path)
{
    // The tactic belongs to the file the system reads, whatever way the path took there: a
    // "link/.." read by its letters would name another file, which a save would overwrite.
    const QString opened = systemPathOf(path);
    tactics::Tactic tactic;
    if (const std::error_code error
        = tactics::readTactic(argumentBytes(opened).toStdString(), tactic)) {
        prompts.tell(
            window,
            tr("The file could not be opened:\n%1\n\n%2").arg(shownText(path), reasonText(error)));
        // The path as given, not the resolved one, is dropped from the recent files.
        recent.remove(path);
        return false;
    }
    const QString name = QFileInfo(opened).fileName();
    // Declining here changes nothing: no document reset, no folder or recent file recorded.
    if (!mayOpenUnlike(name, tactic.original().size())) {
        return false;
    }
    rememberFolder(opened);
    // The document takes the resolved path, so later saves write the file actually read.
    document->reset(tactic, opened);
    recent.add(opened);
    emit reported(tr("Opened %1.").arg(quoted(shownText(name))));
    return true;
}

bool FileCommands::mayOpenUnlike(const QString &fileName, std::size_t size)
{
    QStringList reasons;
    if (!tactics::hasTacticName(argumentBytes(fileName).toStdString())) {
        reasons << tr("Its name does not end in .tac.");
    }
    // A size under fullSize is always flagged; anything else is judged by hasTacticSize.
    if (size < tactics::Tactic::fullSize) {
        reasons << tr("It is %1 bytes long, shorter than a tactic's %2 bytes.")
                       .arg(size)
                       .arg(tactics::Tactic::fullSize);
    } else if (!tactics::hasTacticSize(size)) {
        reasons << tr("It is %1 bytes long, far longer than a tactic's %2 bytes.")
                       .arg(size)
                       .arg(tactics::Tactic::fullSize);
    }
    if (reasons.isEmpty()) {
        return true;
    }
    // The reasons are listed one per line; only Choice::open opens the file.
    return prompts.ask(window,
                       tr("%1 does not look like a tactics file.\n\n%2\n\nOpen it all the same? "
                          "Saving it changes only the players' bytes.")
                           .arg(quoted(shownText(fileName)), reasons.join(u'\n')),
                       { Choice::open, Choice::cancel })
        == Choice::open;
}

bool FileCommands::save()
{
    // An untitled tactic has no file to write, so Save asks for one.
    if (document->path().isEmpty()) {
        return saveAs();
    }
    // A vanished folder is offered a new place instead of a save that would fail.
    if (!QFileInfo(document->path()).dir().exists()) {
        return offerSaveElsewhere();
    }
    return saveTo(document->path());
}

bool FileCommands::offerSaveElsewhere()
{
    const QString answer
        = prompts.ask(window,
                      tr("%1 is gone, and so is the folder it was in. Save the tactic elsewhere?")
                          .arg(quoted(document->displayName())),
                      { Choice::save, Choice::cancel });
    return answer == Choice::save && saveAs();
}

bool FileCommands::mayOverwriteDisk()
{
    // Starts from the bytes read at opening or last save; each agreed overwrite makes the bytes
    // just compared the new baseline, and the disk is read again, so a change made while the
    // question was open asks again. Returns true only when the disk matches the baseline.
    std::optional<std::vector<std::uint8_t>> seen = document->bytesRead();
    for (;;) {
        const std::optional<std::vector<std::uint8_t>> onDisk = document->bytesOnDisk();
        if (onDisk == seen) {
            return true;
        }
        const QString answer = prompts.ask(
            window,
            tr("%1 has changed on disk since it was opened or last saved. Overwrite it with "
               "this tactic?")
                .arg(quoted(document->displayName())),
            { Choice::overwrite, Choice::cancel });
        if (answer != Choice::overwrite) {
            return false;
        }
        seen = onDisk;
    }
}

bool FileCommands::saveAs()
{
    // Suggests "Untitled.tac" or the current name, inside the start folder.
    const QString name = document->path().isEmpty() ? tr("Untitled") + QStringLiteral(".tac")
                                                    : QFileInfo(document->path()).fileName();
    const QString path
        = prompts.saveFile(window, editorFilterList(), tr("Save File"), QStringLiteral("tac"),
                           QDir(startFolder()).filePath(name));
    if (path.isEmpty()) {
        return false;
    }
    // Choosing the tactic's own file goes through save, which keeps its folder and disk-change
    // checks.
    if (!document->path().isEmpty() && samePath(path, document->path())) {
        return save();
    }
    // What cannot be replaced is refused before the question whether to replace it.
    bool exists = false;
    // checkReplaceable sets exists, which decides whether the replace question is needed.
    if (const std::error_code error
        = tactics::checkReplaceable(argumentBytes(path).toStdString(), exists)) {
        tellSaveFailed(path, error);
        return false;
    }
    if (exists) {
        const QString answer = prompts.ask(
            window, tr("%1 already exists. Replace it?").arg(quoted(QFileInfo(path).fileName())),
            { Choice::replace, Choice::cancel });
        if (answer != Choice::replace) {
            return false;
        }
    }
    return saveTo(path);
}

bool FileCommands::saveTo(const QString &asked)
{
    const QString path = systemPathOf(asked);
    // Captures path by reference, which holds because document->save runs within this call.
    const auto confirm = [this, &path](const tactics::ReplaceLosses &losses) {
        return confirmLosses(path, losses);
    };
    // Looked at last, after any question, just before the file is replaced; only the file the
    // tactic came from is compared with what it held.
    const bool ownFile = path == document->path();
    // A Declined error tells the save to stop; it is not reported as a failure below.
    const auto lastCheck = [this, ownFile]() {
        return !ownFile || mayOverwriteDisk() ? std::error_code()
                                              : make_error_code(tactics::ReplaceError::Declined);
    };
    // confirmLosses may set hiddenAttributesLetGo during the save; the copy restores it when the
    // save fails.
    const QString letGo = hiddenAttributesLetGo;
    if (const std::error_code error = document->save(path, confirm, lastCheck)) {
        // The old file stays, and whatever it had with it.
        hiddenAttributesLetGo = letGo;
        if (error != tactics::ReplaceError::Declined) {
            tellSaveFailed(path, error);
        }
        return false;
    }
    recent.add(document->path());
    rememberFolder(document->path());
    emit reported(tr("Saved %1.").arg(quoted(shownText(QFileInfo(path).fileName()))));
    return true;
}

QString FileCommands::startFolder() const
{
    // Stored as bytes; used only while it still names a folder, else the documents folder, else
    // home.
    const QString last
        = argumentText(QSettings().value(QStringLiteral("lastFolder")).toByteArray());
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void FileCommands::rememberFolder(const QString &path)
{
    // As bytes, as the recent files are: a name that is not UTF-8 stays itself.
    QSettings().setValue(QStringLiteral("lastFolder"),
                         argumentBytes(QFileInfo(path).absolutePath()));
}

void FileCommands::tellSaveFailed(const QString &path, const std::error_code &error)
{
    prompts.tell(
        window,
        tr("The file could not be saved:\n%1\n\n%2").arg(shownText(path), reasonText(error)));
}

bool FileCommands::confirmLosses(const QString &path, const tactics::ReplaceLosses &losses)
{
    QStringList lost;
    // Each kind of loss adds one line to the question.
    if (losses.hardLinks) {
        lost << tr("The file has other names (hard links); they will keep the old contents.");
    }
    if (losses.owner) {
        lost << tr("Its owner cannot be kept: the file will belong to you.");
    }
    if (losses.group) {
        lost << tr("Its group cannot be kept.");
    }
    if (losses.permissions) {
        lost << tr("Its permissions cannot be kept exactly.");
    }
    if (losses.attributes) {
        lost << tr("Some of its extended attributes or access control lists cannot be kept.");
    }
    // The losses apart from unreadable attributes, to tell whether those are the only loss.
    tactics::ReplaceLosses others = losses;
    others.unreadableAttributes = false;
    if (losses.unreadableAttributes) {
        // Only unreadable attributes lost, on the same file the user already accepted that for:
        // saving again goes ahead without asking.
        if (!others.any() && path == hiddenAttributesLetGo) {
            return true;
        }
        lost << tr("Any extended attributes that only the administrator can read cannot be "
                   "kept: you cannot see whether it has any.");
    }
    const QString answer = prompts.ask(
        window,
        tr("Saving replaces %1 with a new file, which cannot keep everything the old one "
           "had.\n\n%2\n\nSave it all the same?")
            .arg(quoted(QFileInfo(path).fileName()), lost.join(u'\n')),
        { Choice::save, Choice::cancel });
    if (answer != Choice::save) {
        return false;
    }
    // Remembered only once the user has agreed, so a cancelled question is asked again next time.
    if (losses.unreadableAttributes) {
        hiddenAttributesLetGo = path;
    }
    return true;
}

bool FileCommands::maybeSave()
{
    // Nothing to lose: no question.
    if (!document->isModified()) {
        return true;
    }
    const QString answer
        = prompts.ask(window, tr("Save the changes to %1?").arg(quoted(document->displayName())),
                      { Choice::save, Choice::discard, Choice::cancel });
    if (answer == Choice::save) {
        // A failed or cancelled save returns false, so the changes are kept and the command stops;
        // Cancel also gives false.
        return save();
    }
    return answer == Choice::discard;
}
