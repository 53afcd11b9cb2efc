/*
 * Checks that the keyboard focus comes back to the owner window after a file dialog or a menu
 * closes: to the field that held it, or, when the menu bar held the keys, to the first enabled
 * field that Tab reaches. Each row of keysGoBackAfterTheDialog builds an Owner, lets a
 * DialogDriver meddle with the dialog that an open or save prompt shows, waits for the owner to be
 * active again and compares the focus widget. keysGoBackAfterAMenu opens and escapes the File menu
 * by keyboard, then types a key and checks where it lands.
 */
#include "dialogs/filedialog.h"
#include "dialogs/focusreturn.h"
#include "dialogs/modcdl32.h"

#include "tests/dialogs/dialogdriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

/// A window with a menu and two fields that take the keys, the second one holding them.
struct Owner
{
    // Every test starts from here: the window is shown and the keys are in `second`, so a focus
    // left in `first` or the menu bar can only come from what the test did.
    Owner()
    {
        auto *client = new QWidget;
        auto *layout = new QVBoxLayout(client);
        layout->addWidget(first);
        layout->addWidget(second);
        window.setCentralWidget(client);
        menu = window.menuBar()->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("&Nothing"));
        // The menu bar is passed to returnFocusAfterMenus before the window is shown.
        returnFocusAfterMenus(window.menuBar());
        window.show();
        second->setFocus();
        // An empty team.tac in the temporary folder gives the completer a name to offer and the
        // open dialog a file it can accept; the QFile closes when the constructor ends.
        QFile file(folder.filePath(QStringLiteral("team.tac")));
        file.open(QIODevice::WriteOnly);
    }

    QMainWindow window;
    /// Another window of the program.
    QWidget stranger;
    /// A folder with one file to choose.
    QTemporaryDir folder;
    // The layouts place both fields under the central widget, which the window owns, so they are
    // not deleted here.
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
    QMenu *menu = nullptr;
};

// Finds the name field of Qt's own dialog by its object name; findChild returns null when there is
// none.
QLineEdit *nameEdit(QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

class FocusReturnTest : public QObject
{
    Q_OBJECT

private slots:
    void keysGoBackAfterTheDialog_data();
    void keysGoBackAfterTheDialog();
    void keysGoBackAfterAMenu();
};

using Prompt = std::function<QString(QWidget *)>;
using Meddling = std::function<void(Owner &, QFileDialog *)>;

void FocusReturnTest::keysGoBackAfterTheDialog_data()
{
    QTest::addColumn<Prompt>("prompt");
    QTest::addColumn<Meddling>("meddling");
    QTest::addColumn<bool>("menuBarHadTheKeys");
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<bool>("firstDisabled");

    // The filter list is a description and a pattern joined by a NUL character.
    const Prompt open = [](QWidget *owner) {
        return Modcdl32::PromptOpenFile(owner, QStringLiteral("Tactics") + QChar(0) + u'*',
                                        QStringLiteral("Open File"), std::nullopt);
    };
    const Prompt save = [](QWidget *owner) {
        return promptFile(owner, QFileDialog::AcceptSave,
                          QStringLiteral("Tactics") + QChar(0) + u'*', QStringLiteral("Save File"),
                          std::nullopt, QString());
    };
    const Meddling cancel = [](Owner &, QFileDialog *dialog) { dialog->reject(); };
    // As a window system may do when the dialog goes: the activation goes to another window.
    const Meddling strangerActivated = [](Owner &owner, QFileDialog *dialog) {
        dialog->reject();
        owner.stranger.show();
        owner.stranger.activateWindow();
    };
    // The whole name typed, and Enter pressed while the list of completions still shows.
    const Meddling enterWithCompletions = [](Owner &owner, QFileDialog *dialog) {
        QLineEdit *edit = nameEdit(dialog);
        QTest::keyClicks(edit, owner.folder.filePath(QStringLiteral("team.tac")));
        // Enter goes to the popup, not the edit, so the completer's own handling of Return is what
        // the row exercises.
        QTRY_VERIFY(edit->completer()->popup()->isVisible());
        QTest::keyClick(edit->completer()->popup(), Qt::Key_Return);
    };
    // As a screen reader's held keys make it: the owner is activated while a popup is still up
    // as the dialog goes, which Qt's widgets pass over, and the window system tells nothing more.
    const Meddling activatedUnderAPopup = [](Owner &owner, QFileDialog *dialog) {
        // Connected to finished, so the popup and the activation come after the dialog has gone
        // but before the prompt returns; the window as context drops the connection if the window
        // goes first.
        QObject::connect(dialog, &QDialog::finished, &owner.window, [&owner] {
            auto *popup = new QMenu(&owner.window);
            popup->setAttribute(Qt::WA_DeleteOnClose);
            popup->addAction(QStringLiteral("Late"));
            popup->popup(owner.window.geometry().center());
            QTRY_VERIFY(QApplication::activePopupWidget() == popup);
            owner.window.activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), owner.window.windowHandle());
            popup->close();
        });
        dialog->reject();
    };
    const Meddling menuBarTookTheKeys = [](Owner &owner, QFileDialog *dialog) {
        dialog->reject();
        // Expected focus is still `second`: the row's menuBarHadTheKeys is false, so the menu bar
        // taking the keys after the dialog must not keep them.
        owner.window.menuBar()->setFocus(Qt::MenuBarFocusReason);
    };
    // Expected focus is `first` only when the menu bar had the keys and `first` is enabled; every
    // other row expects `second`.
    QTest::newRow("open, cancelled") << open << cancel << false << QString() << false;
    QTest::newRow("open, another window activated")
        << open << strangerActivated << false << QString() << false;
    QTest::newRow("open, Enter with the completions showing")
        << open << enterWithCompletions << false << QStringLiteral("team.tac") << false;
    QTest::newRow("open, the owner activated under a popup")
        << open << activatedUnderAPopup << false << QString() << false;
    QTest::newRow("save, another window activated")
        << save << strangerActivated << false << QString() << false;
    QTest::newRow("open, the menu bar took the keys")
        << open << menuBarTookTheKeys << false << QString() << false;
    // The menu bar holds the keys for a while only: they go to the first field that Tab reaches.
    QTest::newRow("open from the menu bar") << open << cancel << true << QString() << false;
    // A field that cannot take the keys is passed over.
    QTest::newRow("open from the menu bar, the first field disabled")
        << open << cancel << true << QString() << true;
}

void FocusReturnTest::keysGoBackAfterTheDialog()
{
    QFETCH(Prompt, prompt);
    QFETCH(Meddling, meddling);
    QFETCH(bool, menuBarHadTheKeys);
    QFETCH(QString, chosenName);
    QFETCH(bool, firstDisabled);

    Owner owner;
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    QTRY_COMPARE(QApplication::focusWidget(), owner.second);
    // A disabled `first` is skipped by Tab, so the expectation falls to `second`.
    owner.first->setEnabled(!firstDisabled);
    if (menuBarHadTheKeys) {
        owner.window.menuBar()->setFocus(Qt::MenuBarFocusReason);
    }
    DialogDriver driver([&](QFileDialog *dialog) { meddling(owner, dialog); });
    // The prompt blocks in the dialog's event loop; the driver's timer runs the meddling from
    // inside it.
    const QString chosen = prompt(&owner.window);
    QVERIFY(driver.acted());
    QCOMPARE(QFileInfo(chosen).fileName(), chosenName);

    // Activation comes back from the window system asynchronously, hence the retrying compare.
    QTRY_COMPARE(QApplication::activeWindow(), &owner.window);
    QCOMPARE(QApplication::focusWidget(),
             menuBarHadTheKeys && !firstDisabled ? owner.first : owner.second);
}

void FocusReturnTest::keysGoBackAfterAMenu()
{
    Owner owner;
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    QTRY_COMPARE(QApplication::focusWidget(), owner.second);

    // Alt+F opens the menu through the "&File" mnemonic set in Owner.
    QTest::keyClick(owner.window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(owner.menu->isVisible());
    QTest::keyClick(owner.window.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!owner.menu->isVisible());

    QTRY_COMPARE(QApplication::focusWidget(), owner.second);
    // A key typed after Escape must reach the field, not the menu bar.
    QTest::keyClick(owner.window.windowHandle(), Qt::Key_A);
    QCOMPARE(owner.second->text(), QStringLiteral("a"));
}

// QTEST_MAIN makes the QApplication that the widgets need.
QTEST_MAIN(FocusReturnTest)
#include "focusreturn_test.moc"
