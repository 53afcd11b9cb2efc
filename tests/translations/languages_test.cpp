#include "tacedit/editorprompts.h"
#include "tacedit/editorwindow.h"
#include "tests/support/fakeprompt.h"
#include "tests/support/modalguard.h"
#include "tests/support/viewerdriver.h"
#include "tests/tacedit/editorfixtures.h"
#include "translations/apptranslations.h"
#include "viewer/form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

struct Captions
{
    QStringList viewerMenu;
    QStringList editorMenus;
    QString viewerTitle;
    QString qtCancel;
    // The reasons a missing file, a file too long for a tactics file and an empty clipboard are
    // refused with (the last, its end).
    QString missingFile;
    QString tooLong;
    QString noCodes;
};

// What each language's programs show, written out here as the oracle.
const QHash<QString, Captions> expected = {
    { QStringLiteral("en"),
      { { "&File", "&Open Tactic" },
        { "&File", "&Edit", "&Select", "F&ormation", "&Play", "&Compare", "&Help" },
        "KLEBO Brelloc",
        "Cancel",
        "No such file or directory",
        "Too long for a tactics file (over 64 KiB)",
        "this text has none." } },
    { QStringLiteral("de"),
      { { "&Datei", "Taktik \u00F6&ffnen" },
        { "&Datei", "&Bearbeiten", "Aus&wahl", "F&ormation", "&Abspielen", "&Vergleichen",
          "&Hilfe" },
        "KLEBO Brelloc",
        "Abbrechen",
        "Datei oder Ordner nicht gefunden",
        "Zu lang f\u00FCr eine Taktikdatei (\u00FCber 64 KiB)",
        "dieser Text enth\u00E4lt keinen." } },
    { QStringLiteral("fr"),
      { { "&Fichier", "&Ouvrir une tactique" },
        { "&Fichier", "&\u00C9dition", "&S\u00E9lection", "&Dispositif", "&Jouer", "&Comparer",
          "&Aide" },
        "KLEBO Brelloc",
        "Annuler",
        "Aucun fichier ou dossier de ce nom",
        "Trop long pour un fichier de tactique (plus de 64 Kio)",
        "ce texte n\u2019en a aucun." } },
    { QStringLiteral("es"),
      { { "&Archivo", "&Abrir t\u00E1ctica" },
        { "&Archivo", "&Editar", "&Seleccionar", "&Formaci\u00F3n", "&Reproducir", "&Comparar",
          "Ay&uda" },
        "KLEBO Brelloc",
        "Cancelar",
        "No existe el archivo o la carpeta",
        "Demasiado largo para un archivo de t\u00E1cticas (m\u00E1s de 64 KiB)",
        "este texto no tiene ninguno." } },
    { QStringLiteral("it"),
      { { "&File", "&Apri tattica" },
        { "&File", "&Modifica", "&Seleziona", "S&chieramento", "&Riproduci", "C&onfronta",
          "&Aiuto" },
        "KLEBO Brelloc",
        "Annulla",
        "File o cartella inesistente",
        "Troppo lungo per un file di tattiche (oltre 64 KiB)",
        "questo testo non ne ha nessuno." } },
};

QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions()) {
        titles.append(action->text());
    }
    return titles;
}

// The letter after the first single '&', in lower case; none when there is no such letter.
QChar accessKey(const QString &text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == u'&') {
            if (text[at + 1] != u'&') {
                return text[at + 1].toLower();
            }
            ++at;
        }
    }
    return {};
}

// A sample formation's or a recent file's name, or the note that there is no recent file: no
// words of ours to give a key.
bool showsAName(const QAction *action)
{
    return action->objectName().startsWith(QStringLiteral("new "))
        || action->objectName().startsWith(QStringLiteral("recent "))
        || action->text() == QCoreApplication::translate("EditorWindow", "No recent files");
}

// Each text with an access key, and no two with the same, whatever the case.
void checkKeysDiffer(const QString &where, const QStringList &texts)
{
    QHash<QChar, QString> taken;
    for (const QString &text : texts) {
        const QChar key = accessKey(text);
        QVERIFY2(!key.isNull(), qPrintable(where + QStringLiteral(": no access key in ") + text));
        QVERIFY2(!taken.contains(key),
                 qPrintable(where + QStringLiteral(": ") + taken.value(key)
                            + QStringLiteral(" and ") + text + QStringLiteral(" share ") + key));
        taken.insert(key, text);
    }
}

// The entries of a menu with keys of their own, and likewise in each of its sub-menus.
void checkMenus(const QString &where, const QList<QAction *> &entries)
{
    QStringList texts;
    for (const QAction *entry : entries) {
        if (!entry->isSeparator() && !showsAName(entry)) {
            texts.append(entry->text());
        }
    }
    checkKeysDiffer(where, texts);
    for (const QAction *entry : entries) {
        if (QMenu *menu = entry->menu(); menu && !QTest::currentTestFailed()) {
            // The recent files' menu fills itself as it opens.
            emit menu->aboutToShow();
            checkMenus(where + QStringLiteral(" > ") + entry->text(), menu->actions());
        }
    }
}

// The buttons of the editor's question with these choices, read while it is up.
QStringList questionButtons(const QStringList &choices)
{
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && texts.isEmpty()) {
            for (const QAbstractButton *button : box->buttons()) {
                texts.append(button->text());
            }
            box->reject();
        }
    });
    poll.start(10);
    const ExpectedDialogs asked;
    EditorPrompts::standard().ask(nullptr, QStringLiteral("?"), choices);
    return texts;
}

// A file one byte longer than any tactics file may be.
QString tooLongFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("long.tac"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(64 * 1024 + 1, '\0')) < 0) {
        return {};
    }
    return path;
}

} // namespace

/// Run once for each language in the environment: the programs' menus, their reasons and Qt's
/// own buttons speak the user's language, and English exactly as written where none is asked
/// for; in each, the commands of a menu and the buttons of a question have keys of their own.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewerMenu();
    void editorMenus();
    void menuAccessKeysDiffer();
    void questionButtonsHaveKeys_data();
    void questionButtonsHaveKeys();
    void viewerReasons();
    void editorReasons();
    void qtOwnTexts();

private:
    Captions captions;
};

void LanguagesTest::initTestCase()
{
    const QString language = qEnvironmentVariable("EXPECTED_LANGUAGE");
    QVERIFY2(expected.contains(language), qPrintable(language));
    captions = expected.value(language);
    installTranslations(*qApp);
}

void LanguagesTest::viewerMenu()
{
    Form1 form;
    QCOMPARE(form.windowTitle(), captions.viewerTitle);
    const QList<QAction *> bar = form.menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QStringList texts { bar.first()->text() };
    for (const QAction *action : bar.first()->menu()->actions()) {
        texts.append(action->text());
    }
    QCOMPARE(texts, captions.viewerMenu);
}

void LanguagesTest::editorMenus()
{
    EditorWindow window;
    QCOMPARE(menuTitles(window.menuBar()), captions.editorMenus);
}

void LanguagesTest::menuAccessKeysDiffer()
{
    Form1 form;
    checkMenus(QStringLiteral("viewer"), form.menuBar()->actions());
    EditorWindow window;
    checkMenus(QStringLiteral("editor"), window.menuBar()->actions());
}

void LanguagesTest::questionButtonsHaveKeys_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("unsaved changes")
        << QStringList { Choice::save, Choice::discard, Choice::cancel };
    QTest::newRow("losses") << QStringList { Choice::save, Choice::cancel };
    QTest::newRow("no tactics file") << QStringList { Choice::open, Choice::cancel };
    QTest::newRow("exists") << QStringList { Choice::replace, Choice::cancel };
    QTest::newRow("changed on disk") << QStringList { Choice::overwrite, Choice::cancel };
    QTest::newRow("symmetric") << QStringList { Choice::keepLeft, Choice::keepRight,
                                                Choice::cancel };
}

void LanguagesTest::questionButtonsHaveKeys()
{
    QFETCH(QStringList, choices);
    const QStringList buttons = questionButtons(choices);
    QCOMPARE(buttons.size(), choices.size());
    checkKeysDiffer(choices.join(u'/'), buttons);
}

void LanguagesTest::viewerReasons()
{
    const QTemporaryDir folder;
    FakePrompt fake({ folder.filePath(QStringLiteral("missing.tac")) });
    Form1 form(fake.prompt());
    form.show();
    const ShownMessage shown = messageShownBy([&] { openTactic(form); });
    QVERIFY2(shown.text.endsWith(captions.missingFile), qPrintable(shown.text));
}

void LanguagesTest::editorReasons()
{
    const QTemporaryDir folder;
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(!window.openFile(folder.filePath(QStringLiteral("missing.tac"))));
    const QString tooLong = tooLongFile(folder);
    QVERIFY(!tooLong.isEmpty());
    QVERIFY(!window.openFile(tooLong));
    QGuiApplication::clipboard()->setText(QString());
    action(window, QStringLiteral("pasteFormation"))->trigger();
    QCOMPARE(fake.told.size(), 3);
    QVERIFY2(fake.told[0].endsWith(captions.missingFile), qPrintable(fake.told[0]));
    QVERIFY2(fake.told[1].endsWith(captions.tooLong), qPrintable(fake.told[1]));
    QVERIFY2(fake.told[2].endsWith(captions.noCodes), qPrintable(fake.told[2]));
}

void LanguagesTest::qtOwnTexts()
{
    if (const QString absent = qEnvironmentVariable("TACVIEW_QT_TRANSLATIONS_ABSENT");
        !absent.isEmpty()) {
        QSKIP(qPrintable(absent));
    }
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), captions.qtCancel);
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
