/*
 * Tests that the editor shows and keeps file names exactly as they are. Message boxes must show
 * markup as plain text, and the window title and recent-files menu must show special characters
 * literally. A dropped file is taken as a copy or link, never moved. File prompts start in the
 * documents folder and later in the folder last used, a long path survives the save prompt, and a
 * name holding a byte that is not UTF-8 is opened, saved and remembered under its own bytes.
 * Settings go to a scratch config home set once for the run, and each test gets a fresh folder;
 * tests that show real dialogs arm whenModal before the call that blocks on them.
 */
#include "tacedit/editorprompts.h"
#include "tacedit/editorwindow.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include "names/filenames.h"
#include "tacedit/editpitch.h"
#include "tacedit/recentfiles.h"
#include "tests/support/tacticsfixture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

namespace {

/// Runs `handle` on the first modal dialog that shows; fails the test if none shows in time.
/// The dialog is closed afterwards if `handle` left it open, so that nothing hangs.
void whenModal(const std::function<void(QWidget *)> &handle)
{
    // Timer and counter live on the heap because the lambda runs long after this function returns;
    // the lambda frees both once it is done.
    auto *timer = new QTimer;
    auto *waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, handle] {
        QWidget *modal = QApplication::activeModalWidget();
        // Polls every 10 ms and keeps waiting until a modal widget shows or 500 polls, about five
        // seconds, have passed.
        if (!modal && ++*waited < 500) {
            return;
        }
        // Stopped before handle runs, so the work is done at most once even if handle spins an
        // event loop; deleteLater is used since the timer is inside its own timeout.
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!modal) {
            // QFAIL returns from the lambda only; it records the failure, and the blocking call is
            // left to the test's own timeout.
            QFAIL("no dialog showed");
            return;
        }
        handle(modal);
        // Rejecting ends the dialog's event loop, so the call that opened it returns and the test
        // goes on.
        if (modal->isVisible()) {
            static_cast<QDialog *>(modal)->reject();
        }
    });
    timer->start(10);
}

/// Written and read by the names' bytes: QFile would take a name for text.
void writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    // The path goes to open as raw bytes, with no text conversion, so any byte in a name reaches
    // the file system unchanged.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure too; qFatal stops the whole run rather than one test.
    if (fd < 0 || ::write(fd, bytes.constData(), bytes.size()) != bytes.size()
        || ::close(fd) != 0) {
        qFatal("cannot write %s", path.constData());
    }
}

QByteArray readBytes(const QByteArray &path)
{
    QByteArray bytes;
    // A file that cannot be opened gives empty bytes rather than an error.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    char chunk[4096];
    // Reads 4096-byte chunks until end of file or a read error.
    for (ssize_t got; fd >= 0 && (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, got);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return bytes;
}

} // namespace

class EditorNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void messagesShowMarkupAsText_data();
    void messagesShowMarkupAsText();
    void titleShowsTheNameAsItIs();
    void recentMenuShowsAmpersands();
    void dropIsTakenAsACopy_data();
    void dropIsTakenAsACopy();
    void filePromptsStartAtTheDocument();
    void savePromptTakesALongPath();
    void nameThatIsNotUtf8IsKept_data();
    void nameThatIsNotUtf8IsKept();

private:
    // Holds the settings for the whole run; its path is the config home set in initTestCase.
    QTemporaryDir settingsDir;
    // Replaced before each test function and each data row, which deletes the previous folder and
    // its files.
    std::unique_ptr<QTemporaryDir> dir;
};

void EditorNamesTest::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    // Must be set before settings are first read, so the editor's settings and user-dirs.dirs are
    // looked up in the scratch folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("tacview"));
    QCoreApplication::setApplicationName(QStringLiteral("tacedit"));
}

void EditorNamesTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void EditorNamesTest::messagesShowMarkupAsText_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("question") << true;
    QTest::newRow("notice") << false;
}

void EditorNamesTest::messagesShowMarkupAsText()
{
    // The text holds an image tag and font markup; the label must show it character for character,
    // not render it.
    QFETCH(bool, question);
    // Rendered, the picture would be read from that path, which may be a FIFO or a device.
    const QString text = QStringLiteral("Save the changes to \u201C<img src=%1/f><font size=7 "
                                        "color=red>big</font>.tac\u201D?")
                             .arg(dir->path());
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // Armed before ask or tell, since both block until the dialog closes; whenModal then rejects
    // the box.
    whenModal([&](QWidget *modal) {
        // qt_msgbox_label is the object name of the label inside a QMessageBox.
        const auto *label = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        shown = label->text();
        format = label->textFormat();
    });
    const EditorPrompts prompts = EditorPrompts::standard();
    if (question) {
        prompts.ask(nullptr, text, { Choice::save, Choice::cancel });
    } else {
        prompts.tell(nullptr, text);
    }
    // Both the text and the label's format are checked, so plain text cannot pass by accident
    // through automatic detection.
    QCOMPARE(shown, text);
    QCOMPARE(format, Qt::PlainText);
}

void EditorNamesTest::titleShowsTheNameAsItIs()
{
    // "[*]" in a title is where Qt shows the modified mark.
    const QString path = writeFixture(*dir, QStringLiteral("a[*]b&c<b>d.tac"), editorFixture());
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(path));
    window.show();
    // What the window system is given.
    QCOMPARE(window.windowHandle()->title().section(u' ', 0, 0), QStringLiteral("a[*]b&c<b>d.tac"));
}

void EditorNamesTest::recentMenuShowsAmpersands()
{
    const QString path = writeFixture(*dir, QStringLiteral("Smith & Jones.tac"), editorFixture());
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(window.openFile(path));
    QMenu *recent = recentMenu(window);
    QVERIFY(recent);
    // The newest entry, for the file just opened, comes first.
    const QAction *entry = recent->actions().value(0);
    QVERIFY(entry);
    // No letter of the name becomes the entry's shortcut, and the '&' shows.
    QVERIFY(QKeySequence::mnemonic(entry->text()).isEmpty());
    QCOMPARE(entry->iconText(), path);
}

void EditorNamesTest::dropIsTakenAsACopy_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<bool>("shift"); // with Shift held, a move is proposed
    QTest::addColumn<int>("taken"); // 0 for a refused drop

    const int copy = Qt::CopyAction;
    const int move = Qt::MoveAction;
    const int link = Qt::LinkAction;
    // Copy is taken whenever offered, even with Shift held; link is taken when copy is not
    // offered; a move alone is refused, so the dropped file is never moved away.
    QTest::newRow("move proposed, copy offered") << (copy | move | link) << true << copy;
    QTest::newRow("copy proposed") << (copy | move) << false << copy;
    QTest::newRow("move proposed, link offered") << (move | link) << true << link;
    QTest::newRow("move only") << move << true << 0;
}

void EditorNamesTest::dropIsTakenAsACopy()
{
    QFETCH(int, offered);
    QFETCH(bool, shift);
    QFETCH(int, taken);

    const QString path = writeFixture(*dir, QStringLiteral("dropped.tac"), editorFixture());
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    const auto actions = Qt::DropActions(offered);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QDragEnterEvent enter(QPoint(100, 100), actions, &data, Qt::LeftButton, modifiers);
    // Checks that the row sets up what it means to: Qt proposes Move exactly when Shift is held.
    QCOMPARE(enter.proposedAction() == Qt::MoveAction, shift);
    // Cleared, so acceptance afterwards comes only from the window's handler.
    enter.setAccepted(false);
    QApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), taken != 0);

    QDropEvent drop(QPointF(100, 100), actions, &data, Qt::LeftButton, modifiers);
    drop.setAccepted(false);
    QApplication::sendEvent(&window, &drop);
    QCOMPARE(drop.isAccepted(), taken != 0);
    if (taken) {
        QCOMPARE(int(drop.dropAction()), taken);
        QCOMPARE(window.document()->path(), path);
    } else {
        // A refused drop leaves the window without a document path.
        QVERIFY(window.document()->path().isEmpty());
    }
    // Whatever was taken, the dropped file's bytes on disk stay as they were.
    QVERIFY(fileBytes(path) == editorFixture());
}

void EditorNamesTest::filePromptsStartAtTheDocument()
{
    // The documents folder as the desktop names it, for the first time; no folder used yet.
    const QString documents = dir->filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    // user-dirs.dirs in the config home is where the desktop names the documents folder for
    // QStandardPaths.
    QFile dirs(settingsDir.filePath(QStringLiteral("user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    dirs.close();
    // With lastFolder gone, no folder counts as used yet.
    QSettings().remove(QStringLiteral("lastFolder"));
    const QString folder = dir->filePath(QStringLiteral("team"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/team.tac");
    writeBytes(QFile::encodeName(path), editorFixture());

    FakePrompts fake;
    EditorPrompts prompts = fake.prompts();
    prompts.saveFile = nullptr; // the real dialog
    EditorWindow window(prompts);
    // Triggers Save As and reads from the real dialog its start folder, proposed name and filters;
    // whenModal rejects it, so nothing is written.
    const auto saveAsShows = [&window] {
        QString startedIn;
        QString proposed;
        QStringList filters;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            startedIn = dialog->directory().absolutePath();
            const auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            proposed = edit->text();
            filters = dialog->nameFilters();
        });
        action(window, "saveAs")->trigger();
        return QStringList({ startedIn, proposed, filters.join(u'|') });
    };
    const QString filters = QStringLiteral("Tactics files (*.tac)|All files (*)");
    // An untitled document proposes "Untitled.tac" in the documents folder.
    QCOMPARE(saveAsShows(), QStringList({ documents, "Untitled.tac", filters }));
    action(window, "open")->trigger();
    // Open goes through the fake prompts, which record the folder it was started in.
    QCOMPARE(fake.openCalls.value(0).start, documents);

    // Then the folder last used, and the document's own name.
    QVERIFY(window.openFile(path));
    // Once a file is open, both prompts start in its folder and Save As proposes its own name.
    QCOMPARE(saveAsShows(), QStringList({ folder, "team.tac", filters }));
    action(window, "open")->trigger();
    QCOMPARE(fake.openCalls.value(1).start, folder);
}

void EditorNamesTest::savePromptTakesALongPath()
{
    // A folder whose path is over 254 bytes, as the system allows.
    QString folder = dir->path();
    // Appends segments until the encoded path is over 280 bytes; each segment is named with the
    // current length, so segments differ.
    while (QFile::encodeName(folder).size() <= 280) {
        folder += QStringLiteral("/folder-with-a-long-name-%1").arg(folder.size());
    }
    QVERIFY(QDir().mkpath(folder));
    const QString proposed = folder + QStringLiteral("/team.tac");

    QString startedIn;
    QString nameProposed;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        startedIn = dialog->directory().absolutePath();
        const auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        nameProposed = edit->text();
        // Accepting at once returns the name as proposed, unchanged.
        static_cast<QDialog *>(dialog)->accept();
    });
    const QString chosen = EditorPrompts::standard().saveFile(
        nullptr, QStringLiteral("Tactics (*.tac)"), QStringLiteral("Save File"),
        QStringLiteral("tac"), proposed);
    QCOMPARE(startedIn, folder);
    QCOMPARE(nameProposed, QStringLiteral("team.tac"));
    // The whole long path comes back, not cut short.
    QCOMPARE(chosen, proposed);
}

void EditorNamesTest::nameThatIsNotUtf8IsKept_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::newRow("opened") << false;
    QTest::newRow("dropped") << true;
}

void EditorNamesTest::nameThatIsNotUtf8IsKept()
{
    QFETCH(bool, dropped);

    // Two names that differ only where one holds a byte that is not UTF-8 and the other U+FFFD.
    const QByteArray folder = QFile::encodeName(dir->path());
    // The byte 0xFF never occurs in UTF-8.
    const QByteArray own = folder + "/team\xff.tac";
    // These three bytes are the UTF-8 form of U+FFFD, the character a decoder puts in place of a
    // bad byte.
    const QByteArray lookalike = folder + "/team\xef\xbf\xbd.tac";
    // The two fixtures differ in size, so the size of what was read tells which file was opened.
    const QByteArray ownBytes = editorFixture(380);
    const QByteArray lookalikeBytes = editorFixture(400);
    writeBytes(own, ownBytes);
    writeBytes(lookalike, lookalikeBytes);

    FakePrompts fake;
    EditorWindow window(fake.prompts());
    if (dropped) {
        QMimeData data;
        // As a file manager sends it; Qt's URLs make the byte U+FFFD, so the lookalike's name.
        data.setData(QStringLiteral("text/uri-list"),
                     "file://" + QUrl::toPercentEncoding(own, "/") + "\r\n");
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &drop);
        // The drop is accepted as an event even though opening is then refused.
        QVERIFY(drop.isAccepted());
        // Refused, saying so, rather than opening the lookalike.
        QCOMPARE(fake.told.size(), 1);
        QVERIFY(window.document()->path().isEmpty());
        return;
    } else {
        QVERIFY(window.openFile(argumentText(own)));
    }
    QCOMPARE(fake.told, QStringList());
    // The document's path converts back to exactly the bytes of the file's own name.
    QCOMPARE(argumentBytes(window.document()->path()), own);
    // The size read is that of the file's own fixture, not the lookalike's.
    QCOMPARE(int(window.document()->tactic().original().size()), ownBytes.size());
    // The title shows U+FFFD where the byte is; windowTitle is the widget's own string, so "[*]"
    // is still there.
    QCOMPARE(window.windowTitle().section(u' ', 0, 0), QStringLiteral("team\uFFFD.tac[*]"));
    // The recent-files list keeps the same bytes too.
    QCOMPARE(argumentBytes(RecentFiles().paths().value(0)), own);

    // Dropping a marker modifies the document, so Save has something to write.
    window.pitch()->dropAt(1, markerMiddle(0x77));
    QVERIFY(window.document()->isModified());
    action(window, "save")->trigger();
    // Saving never touched the lookalike, whose name the decoded path would have given.
    QCOMPARE(readBytes(lookalike), lookalikeBytes);
    // Saved under its own name.
    QCOMPARE(fake.told, QStringList());
    QVERIFY(!window.document()->isModified());
    // The edited tactic was written under the name holding 0xFF: its file now differs from the
    // fixture and is 380 bytes long.
    QCOMPARE(readBytes(own).size(), 380);
    QVERIFY(readBytes(own) != ownBytes);
}

QTEST_MAIN(EditorNamesTest)
#include "editornames_test.moc"
