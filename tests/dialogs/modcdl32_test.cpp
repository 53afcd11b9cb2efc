/*
 * Tests the Modcdl32 prompts for opening and saving files by driving the dialog they show with a
 * DialogDriver. The rows cover how the dialog is shown (owner, modality, title, starting folder,
 * Qt's own dialog or the system's), how a NUL-separated filter list becomes file types and a
 * listing, which path comes back for typed names, default extensions and too-long paths, that
 * cancelling gives an empty string, that nothing carries over from one call to the next, and how
 * the side bar is filled. initTestCase makes the scratch folder, its files and a settings path
 * that the later tests share. The side bar tests create the sample folder beside the program and
 * remove it afterwards, and skip when it is already there.
 */
#include "dialogs/modcdl32.h"

#include "tests/dialogs/dialogdriver.h"
#include "tests/dialogs/pathlimit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using OptionalText = std::optional<QString>;

namespace {

// A filter list of one type: a description and its pattern, joined by a NUL character.
const QString viewerFilter = u"ZUNK Tsctics Files(*.tac)"_s + QChar(0) + u"*.TAC"_s;

// joined({"Text", "*.txt"}) gives "Text", NUL, "*.txt"; no NUL is added at the end.
QString joined(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(QChar(0));
}

// Lets one data row run against either prompt.
QString prompt(bool save, QWidget *owner, const QString &filterList, const OptionalText &title,
               const OptionalText &defaultExt)
{
    return save ? Modcdl32::PromptSaveFile(owner, filterList, title, defaultExt)
                : Modcdl32::PromptOpenFile(owner, filterList, title, defaultExt);
}

// Canonical, so it compares equal to the dialog's canonicalPath() even when the program's folder
// is reached through a link.
QString appDir()
{
    return QDir(QCoreApplication::applicationDirPath()).canonicalPath();
}

/// Where the dialog looks for the sample files: beside the program, as they are installed.
QString samplesBesideProgram()
{
    // SAMPLES_FROM_PROGRAM_DIR is a relative path set at build time; cleanPath resolves its ".."
    // parts.
    return QDir::cleanPath(appDir() + u'/' + QStringLiteral(SAMPLES_FROM_PROGRAM_DIR));
}

/// The first folder of that path that is not one of the program's own folders: the one a test
/// makes for the samples and removes afterwards.
QString samplesTopFolder()
{
    // Steps through the leading ".." parts and stops after the first other part. For
    // "../share/x/examples" the path goes to appDir's parent, then to parent/share, and the loop
    // stops there.
    QString path = appDir();
    for (const QString &part : QStringLiteral(SAMPLES_FROM_PROGRAM_DIR).split(u'/')) {
        path = QDir::cleanPath(path + u'/' + part);
        if (part != u".."_s) {
            break;
        }
    }
    return path;
}

QLineEdit *nameEdit(QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// Types `text` into the name field and presses the dialog's Open or Save button.
void typeAndAccept(QFileDialog *dialog, const QString &text)
{
    // setText replaces whatever name the dialog proposed.
    nameEdit(dialog)->setText(text);
    const auto *box = dialog->findChild<QDialogButtonBox *>();
    const auto buttons = box->buttons();
    for (QAbstractButton *button : buttons) {
        // The button is found by its role, not its label, since the label differs between Open and
        // Save; with no accept button nothing is clicked.
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            button->click();
            return;
        }
    }
}

// The names the dialog lists in its current folder.
QStringList listedNames(QFileDialog *dialog)
{
    // Only enabled entries are counted, so names the filter leaves out are skipped whether the
    // model hides them or shows them disabled.
    auto *model = dialog->findChild<QFileSystemModel *>();
    const QModelIndex folder = model->index(dialog->directory().absolutePath());
    QStringList names;
    for (int row = 0; row < model->rowCount(folder); ++row) {
        const QModelIndex index = model->index(row, 0, folder);
        if (model->flags(index) & Qt::ItemIsEnabled) {
            names.append(model->fileName(index));
        }
    }
    // Sorted, so the result does not depend on the order in which the background reading returns
    // files.
    names.sort();
    return names;
}

} // namespace

class Modcdl32Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void presentation_data();
    void presentation();
    void fileTypes_data();
    void fileTypes();
    void listing_data();
    void listing();
    void chosenPath_data();
    void chosenPath();
    void refusedPathIsChosenAgain();
    void pathLimitIsDocumented_data();
    void pathLimitIsDocumented();
    void cancel_data();
    void cancel();
    void nothingKeptBetweenCalls();
    void sidebar_data();
    void sidebar();
    void sidebarOneEntryPerFolder_data();
    void sidebarOneEntryPerFolder();

private:
    QString scratchPath(const QString &name) const { return scratch.filePath(name); }

    QTemporaryDir scratch;
};

void Modcdl32Test::initTestCase()
{
    // Keeps the dialog's own view settings away from the user's configuration, and from other
    // test runs.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(scratch.isValid());
    // The dialog's remembered state, which the side bar tests write, is kept under the scratch
    // folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratchPath(u"config"_s));
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("listing")));
    // Three .tac files in different cases and three others for the filters to keep out;
    // present.tac sits at the top of the scratch folder for the path tests.
    const QStringList files = { "listing/a.tac",  "listing/b.TAC", "listing/c.Tac", "listing/d.txt",
                                "listing/e.tacx", "listing/f.log", "present.tac" };
    for (const QString &name : files) {
        QFile file(scratchPath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void Modcdl32Test::presentation_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<OptionalText>("title");
    QTest::addColumn<QString>("shownTitle");

    // Rows: with no title the dialog shows "Open" or "Save As"; an empty title is shown empty, not
    // replaced.
    QTest::newRow("open, titled") << false << OptionalText(u"Open File"_s) << u"Open File"_s;
    QTest::newRow("open, empty title") << false << OptionalText(QString()) << QString();
    QTest::newRow("open, no title") << false << OptionalText() << u"Open"_s;
    QTest::newRow("save, titled") << true << OptionalText(u"Save Tactic"_s) << u"Save Tactic"_s;
    QTest::newRow("save, empty title") << true << OptionalText(QString()) << QString();
    QTest::newRow("save, no title") << true << OptionalText() << u"Save As"_s;
}

void Modcdl32Test::presentation()
{
    QFETCH(bool, save);
    QFETCH(OptionalText, title);
    QFETCH(QString, shownTitle);

    QWidget owner;
    QWidget *parent = nullptr;
    bool modal = false;
    QFileDialog::AcceptMode acceptMode = {};
    QString windowTitle;
    QString folder;
    // "unread" is a marker: if the driver never ran, the check for an empty proposed name fails
    // instead of passing.
    QString proposedName = u"unread"_s;
    bool qtOwnDialog = false;
    QByteArray dialogClass;
    // The driver only records and then rejects, so the prompt returns an empty string.
    DialogDriver driver([&](QFileDialog *dialog) {
        qtOwnDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialogClass = dialog->metaObject()->className();
        parent = dialog->parentWidget();
        modal = dialog->isModal();
        acceptMode = dialog->acceptMode();
        windowTitle = dialog->windowTitle();
        folder = dialog->directory().canonicalPath();
        proposedName = nameEdit(dialog)->text();
        dialog->reject();
    });

    QVERIFY(prompt(save, &owner, viewerFilter, title, std::nullopt).isEmpty());

    QVERIFY(driver.acted());
    QCOMPARE(parent, &owner);
    QVERIFY(modal);
    QCOMPARE(acceptMode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(windowTitle, shownTitle);
    QCOMPARE(folder, appDir());
    QCOMPARE(proposedName, QString());
    // Qt's own dialog is used exactly when the system's is not expected.
    QCOMPARE(qtOwnDialog, !systemDialogExpected());
    if (systemDialogExpected()) {
        // With the system dialog, the object seen is a plain QFileDialog, not a subclass.
        QCOMPARE(dialogClass, QByteArray("QFileDialog"));
    }
}

void Modcdl32Test::fileTypes_data()
{
    QTest::addColumn<QString>("filterList");
    QTest::addColumn<QStringList>("descriptions");

    QTest::newRow("one type") << viewerFilter << QStringList { "ZUNK Tsctics Files(*.tac)" };
    // A NUL at the end of the list adds no empty type.
    QTest::newRow("one type, ending NUL")
        << viewerFilter + QChar(0) << QStringList { "ZUNK Tsctics Files(*.tac)" };
    QTest::newRow("two types") << joined(
        { "Text (plain)", "*.txt;*.log", "ZUNK Tsctics Files(*.tac)", "*.TAC" })
                               << QStringList { "Text (plain)", "ZUNK Tsctics Files(*.tac)" };
    // The empty description stops reading, so "Logs" is not offered.
    QTest::newRow("empty description ends the list")
        << joined({ "Text", "*.txt", "", "Logs", "*.log" }) << QStringList { "Text" };
}

void Modcdl32Test::fileTypes()
{
    QFETCH(QString, filterList);
    QFETCH(QStringList, descriptions);

    QStringList shown;
    int current = -1;
    DialogDriver driver([&](QFileDialog *dialog) {
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; i < types->count(); ++i) {
            shown.append(types->itemText(i));
        }
        current = types->currentIndex();
        dialog->reject();
    });

    Modcdl32::PromptOpenFile(nullptr, filterList, std::nullopt, std::nullopt);

    QVERIFY(driver.acted());
    QCOMPARE(shown, descriptions);
    // The first type is the selected one.
    QCOMPARE(current, 0);
}

void Modcdl32Test::listing_data()
{
    QTest::addColumn<QString>("filterList");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("names");

    const QString twoTypes = joined({ viewerFilter, u"Text (plain)"_s, u"*.txt;*.log"_s });
    QTest::newRow("any case of .TAC")
        << viewerFilter << 0 << QStringList { "a.tac", "b.TAC", "c.Tac" };
    QTest::newRow("first of two types")
        << twoTypes << 0 << QStringList { "a.tac", "b.TAC", "c.Tac" };
    QTest::newRow("two patterns") << twoTypes << 1 << QStringList { "d.txt", "f.log" };
}

void Modcdl32Test::listing()
{
    QFETCH(QString, filterList);
    QFETCH(int, type);
    QFETCH(QStringList, names);

    // The folder is read, and the filter applied, in the background: the listing settles later.
    DialogDriver driver([&](QFileDialog *dialog) {
        dialog->setDirectory(scratchPath(u"listing"_s));
        // value() gives an empty string when `type` is beyond the list.
        dialog->selectNameFilter(dialog->nameFilters().value(type));
        // Retries until the background listing matches, since the filter is applied later.
        QTRY_COMPARE(listedNames(dialog), names);
        dialog->reject();
    });

    Modcdl32::PromptOpenFile(nullptr, filterList, std::nullopt, std::nullopt);

    QVERIFY(driver.acted());
}

void Modcdl32Test::pathLimitIsDocumented_data()
{
    QTest::addColumn<QString>("document");
    for (const QString &document : limitDocuments()) {
        QTest::newRow(qPrintable(document)) << document;
    }
}

// A user who meets the refusal can read of it, with the same number counted the same way.
void Modcdl32Test::pathLimitIsDocumented()
{
    QFETCH(QString, document);
    QFile file(QStringLiteral(SOURCE_DIR "/") + document);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    // Takes the refusal text from "at most" to its end and drops its final character; the document
    // must hold that phrase word for word once its whitespace is collapsed by simplified(), so
    // line breaks there do not matter.
    const QString limit = refusalText().mid(refusalText().indexOf(u"at most"_s)).chopped(1);
    QVERIFY2(text.contains(limit), qPrintable(document));
    QVERIFY2(text.contains(u"too long"_s), qPrintable(document));
}

void Modcdl32Test::chosenPath_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalText>("defaultExt");
    QTest::addColumn<QString>("path");
    // The dialog says the path is too long.
    QTest::addColumn<bool>("refused");

    // Each case gives a name, a path and whether the dialog refuses that path.
    const QList<PathLimitCase> limits = pathLimitCases(scratch.path());

    for (const bool save : { false, true }) {
        const char *kind = save ? "save" : "open";
        // Row names come out as "open, existing file", "save, new file" and so on.
        const auto row = [kind](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", kind, name);
        };
        row("existing file") << save << scratchPath(u"present.tac"_s) << OptionalText()
                             << scratchPath(u"present.tac"_s) << false;
        row("new file") << save << scratchPath(u"absent.tac"_s) << OptionalText()
                        << scratchPath(u"absent.tac"_s) << false;
        // A bare name is taken in the folder the dialog starts in, the program's folder.
        row("name in the starting folder")
            << save << u"fresh.tac"_s << OptionalText()
            << QCoreApplication::applicationDirPath() + u"/fresh.tac"_s << false;
        row("no extension, none to add") << save << scratchPath(u"notes"_s) << OptionalText()
                                         << scratchPath(u"notes"_s) << false;
        // The default extension is added only when the name has none, and an empty default adds
        // nothing.
        row("no extension, default added")
            << save << scratchPath(u"notes"_s) << OptionalText(u"tac"_s)
            << scratchPath(u"notes.tac"_s) << false;
        row("no extension, empty default")
            << save << scratchPath(u"notes"_s) << OptionalText(QString()) << scratchPath(u"notes"_s)
            << false;
        row("own extension kept") << save << scratchPath(u"notes.txt"_s) << OptionalText(u"tac"_s)
                                  << scratchPath(u"notes.txt"_s) << false;
        row("blanks kept") << save << scratchPath(u" two  blanks "_s) << OptionalText()
                           << scratchPath(u" two  blanks "_s) << false;
        for (const PathLimitCase &limit : limits) {
            // A refused path gives an empty string back.
            row(limit.name) << save << limit.path << OptionalText()
                            << (limit.refused ? QString() : limit.path) << limit.refused;
        }
    }
}

void Modcdl32Test::chosenPath()
{
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(OptionalText, defaultExt);
    QFETCH(QString, path);
    QFETCH(bool, refused);

    bool accepted = false;
    bool stillUp = false;
    // The result and visibility are read right after the click, when any refusal box has already
    // been answered by the driver.
    DialogDriver driver([&](QFileDialog *dialog) {
        typeAndAccept(dialog, typed);
        accepted = dialog->result() == QDialog::Accepted;
        stillUp = dialog->isVisible();
    });

    const QString chosen = prompt(save, nullptr, viewerFilter, std::nullopt, defaultExt);

    QVERIFY(driver.acted());
    // Qt's own dialog stays open on a refused path; the system's has closed as it answered.
    const bool keptOpen = refused && !systemDialogExpected();
    QCOMPARE(accepted, !keptOpen);
    QCOMPARE(stillUp, keptOpen);
    // The driver sees a question box exactly when the path is refused, and its text must be the
    // refusal text.
    QCOMPARE(driver.questionAsked(), refused);
    if (refused) {
        QCOMPARE(driver.question(), refusalText());
    }
    QCOMPARE(chosen, path);
}

// After the refusal the user chooses again: in the dialog still open, or in the dialog shown
// anew in the refused path's folder.
void Modcdl32Test::refusedPathIsChosenAgain()
{
    // The last refused case found is the one used.
    PathLimitCase tooLong;
    for (const PathLimitCase &limit : pathLimitCases(scratch.path())) {
        if (limit.refused) {
            tooLong = limit;
        }
    }
    bool stillUp = false;
    QString folderAgain;
    // The first action types the too-long path. The second runs on the dialog that is then up:
    // Qt's still-open dialog, or the dialog shown anew after the system's one closed.
    DialogDriver driver({ [&](QFileDialog *dialog) {
                             typeAndAccept(dialog, tooLong.path);
                             stillUp = dialog->isVisible();
                         },
                          [&](QFileDialog *dialog) {
                              folderAgain = dialog->directory().absolutePath();
                              typeAndAccept(dialog, scratchPath(u"present.tac"_s));
                          } });

    QCOMPARE(Modcdl32::PromptOpenFile(nullptr, viewerFilter, std::nullopt, std::nullopt),
             scratchPath(u"present.tac"_s));
    QVERIFY(driver.acted());
    QVERIFY(driver.questionAsked());
    QCOMPARE(stillUp, !systemDialogExpected());
    if (systemDialogExpected()) {
        // Only the reopened system dialog is expected to start in the refused path's folder.
        QCOMPARE(folderAgain, QFileInfo(tooLong.path).absolutePath());
    }
}

void Modcdl32Test::cancel_data()
{
    QTest::addColumn<bool>("save");

    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void Modcdl32Test::cancel()
{
    QFETCH(bool, save);

    DialogDriver driver([&](QFileDialog *dialog) {
        // A name in the field does not count: rejecting still gives an empty string.
        nameEdit(dialog)->setText(scratchPath(u"present.tac"_s));
        dialog->reject();
    });

    const QString chosen = prompt(save, nullptr, viewerFilter, std::nullopt, std::nullopt);

    QVERIFY(driver.acted());
    QCOMPARE(chosen, QString());
}

// The first call moves to the scratch folder and accepts a name; the second must still start in
// the program's folder with an empty name. The first driver is scoped so its timer is gone before
// the second call.
void Modcdl32Test::nothingKeptBetweenCalls()
{
    {
        DialogDriver first([&](QFileDialog *dialog) {
            dialog->setDirectory(scratch.path());
            typeAndAccept(dialog, u"absent.tac"_s);
        });
        QCOMPARE(Modcdl32::PromptOpenFile(nullptr, viewerFilter, std::nullopt, std::nullopt),
                 scratchPath(u"absent.tac"_s));
    }

    QString folder;
    QString proposedName = u"unread"_s;
    DialogDriver second([&](QFileDialog *dialog) {
        folder = dialog->directory().canonicalPath();
        proposedName = nameEdit(dialog)->text();
        dialog->reject();
    });
    Modcdl32::PromptOpenFile(nullptr, viewerFilter, std::nullopt, std::nullopt);

    QVERIFY(second.acted());
    QCOMPARE(folder, appDir());
    QCOMPARE(proposedName, QString());
}

void Modcdl32Test::sidebar_data()
{
    QTest::addColumn<bool>("samplesInstalled");
    QTest::addColumn<QStringList>("remembered");

    // Side bar entries are remembered as URL strings; "file:" is the computer entry.
    const QString home = QUrl::fromLocalFile(QDir::homePath()).toString();
    const QString bookmark = QUrl::fromLocalFile(scratch.path()).toString();
    QTest::newRow("samples installed") << true << QStringList();
    QTest::newRow("no samples") << false << QStringList();
    QTest::newRow("samples installed, user's bookmark remembered")
        << true << QStringList { u"file:"_s, home, bookmark };
    QTest::newRow("no samples, user's bookmark remembered")
        << false << QStringList { u"file:"_s, bookmark };
}

// The side bar offers the user's home and the sample files, beside the program's folder where
// the dialog starts; Qt's own entries and the user's stay.
void Modcdl32Test::sidebar()
{
    QFETCH(bool, samplesInstalled);
    QFETCH(QStringList, remembered);

    const QString samples = samplesBesideProgram();
    const QDir share(samplesTopFolder());
    if (QFileInfo::exists(share.path())) {
        // Without this skip the scope guard below would delete sample folders that the test did
        // not make.
        QSKIP("The sample files already sit beside this test program, as in a Windows build");
    }
    // The guard also removes the folder when a check fails and returns early.
    const auto removeShare = qScopeGuard([&] { QDir(share).removeRecursively(); });
    if (samplesInstalled) {
        QVERIFY(QDir().mkpath(samples));
    }
    {
        // Clears the file dialog's remembered state, then writes a side bar list under the keys
        // where Qt's dialog remembers it.
        QSettings settings(QSettings::UserScope, u"QtProject"_s);
        settings.remove(u"FileDialog"_s);
        if (!remembered.isEmpty()) {
            settings.setValue(u"FileDialog/qtVersion"_s, QString::fromLatin1(qVersion()));
            settings.setValue(u"FileDialog/sidebarWidth"_s, 120);
            settings.setValue(u"FileDialog/shortcuts"_s, remembered);
        }
    }
    QList<QUrl> qtOwn;
    {
        // The plain dialog is read after the settings are written, so its side bar already holds
        // Qt's entries and the remembered ones.
        QFileDialog plain;
        plain.setOptions(QFileDialog::DontUseNativeDialog);
        qtOwn = plain.sidebarUrls();
    }
    QVERIFY(!qtOwn.isEmpty());

    QList<QUrl> urls;
    QString folder;
    DialogDriver driver([&](QFileDialog *dialog) {
        urls = dialog->sidebarUrls();
        folder = dialog->directory().canonicalPath();
        dialog->reject();
    });
    Modcdl32::PromptOpenFile(nullptr, viewerFilter, std::nullopt, std::nullopt);

    QVERIFY(driver.acted());
    QCOMPARE(folder, appDir());
    // Those entries must come first and in their order.
    QCOMPARE(urls.mid(0, qtOwn.size()), qtOwn);
    QCOMPARE(urls.count(QUrl::fromLocalFile(QDir::homePath())), 1);
    QCOMPARE(urls.count(QUrl::fromLocalFile(samples)), samplesInstalled ? 1 : 0);
    // Home is added only when it is not already there, and the samples only when installed. With
    // home missing and the samples installed, added is 2.
    const qsizetype added = (qtOwn.contains(QUrl::fromLocalFile(QDir::homePath())) ? 0 : 1)
        + (samplesInstalled ? 1 : 0);
    QCOMPARE(urls.size(), qtOwn.size() + added);
}

void Modcdl32Test::sidebarOneEntryPerFolder_data()
{
    // Entries by name: "computer" is Qt's own, "bookmark" one of the user's, "gone" a folder
    // since removed, "other samples" those of another copy of the programs, "samples link" a
    // link to this copy's samples.
    QTest::addColumn<QStringList>("remembered");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing remembered twice")
        << QStringList { "computer", "samples", "bookmark", "home" }
        << QStringList { "computer", "samples", "bookmark", "home" };
    QTest::newRow("a folder that is gone")
        << QStringList { "computer", "gone", "bookmark" }
        << QStringList { "computer", "bookmark", "home", "samples" };
    QTest::newRow("another copy's samples") << QStringList { "computer", "other samples", "home" }
                                            << QStringList { "computer", "home", "samples" };
    QTest::newRow("the samples through a link")
        << QStringList { "computer", "samples link" }
        << QStringList { "computer", "samples link", "home" };
}

// Qt keeps the side bar between runs of every program that uses its dialog: each folder is
// offered once, a folder that is gone is not offered, and only this copy's samples are.
void Modcdl32Test::sidebarOneEntryPerFolder()
{
    QFETCH(QStringList, remembered);
    QFETCH(QStringList, shown);

    const QString samples = samplesBesideProgram();
    const QDir share(samplesTopFolder());
    if (QFileInfo::exists(share.path())) {
        QSKIP("The sample files already sit beside this test program, as in a Windows build");
    }
    const auto removeShare = qScopeGuard([&] { QDir(share).removeRecursively(); });
    QVERIFY(QDir().mkpath(samples));
    QTemporaryDir places;
    QVERIFY(places.isValid());
    // A sample folder of another copy of the programs, laid out as an installed one would be.
    const QString other = places.filePath(u"usr/share/tacview/examples"_s);
    QVERIFY(QDir().mkpath(other));
    QVERIFY(QDir().mkpath(places.filePath(u"bookmark"_s)));
    QVERIFY(QFile::link(samples, places.filePath(u"link"_s)));
    // On systems where the link is a shortcut file rather than a folder link, the link row cannot
    // be run.
    if (remembered.contains(u"samples link"_s) && !QFileInfo(places.filePath(u"link"_s)).isDir()) {
        QSKIP("This system makes a shortcut file, not a link that leads to the folder");
    }
    // "computer" is the bare "file:" URL; "gone" names a folder that is never made.
    const QMap<QString, QUrl> urlOf {
        { u"computer"_s, QUrl(u"file:"_s) },
        { u"home"_s, QUrl::fromLocalFile(QDir::homePath()) },
        { u"samples"_s, QUrl::fromLocalFile(samples) },
        { u"bookmark"_s, QUrl::fromLocalFile(places.filePath(u"bookmark"_s)) },
        { u"gone"_s, QUrl::fromLocalFile(places.filePath(u"gone"_s)) },
        { u"other samples"_s, QUrl::fromLocalFile(other) },
        { u"samples link"_s, QUrl::fromLocalFile(places.filePath(u"link"_s)) },
    };
    // A name missing from the map gives an empty QUrl.
    const auto urlsOf = [&](const QStringList &names) {
        QList<QUrl> urls;
        for (const QString &name : names) {
            urls.append(urlOf.value(name));
        }
        return urls;
    };
    {
        QSettings settings(QSettings::UserScope, u"QtProject"_s);
        settings.remove(u"FileDialog"_s);
        settings.setValue(u"FileDialog/qtVersion"_s, QString::fromLatin1(qVersion()));
        settings.setValue(u"FileDialog/sidebarWidth"_s, 120);
        QStringList texts;
        // The remembered list is stored as URL strings, in the given order.
        for (const QUrl &url : urlsOf(remembered)) {
            texts.append(url.toString());
        }
        settings.setValue(u"FileDialog/shortcuts"_s, texts);
    }

    QList<QUrl> urls;
    DialogDriver driver([&](QFileDialog *dialog) {
        urls = dialog->sidebarUrls();
        dialog->reject();
    });
    Modcdl32::PromptOpenFile(nullptr, viewerFilter, std::nullopt, std::nullopt);

    QVERIFY(driver.acted());
    // The side bar must match the expected names exactly, order included.
    QCOMPARE(urls, urlsOf(shown));
}

QTEST_MAIN(Modcdl32Test)
#include "modcdl32_test.moc"
