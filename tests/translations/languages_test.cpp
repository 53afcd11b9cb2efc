#include "tacedit/editorwindow.h"
#include "translations/apptranslations.h"
#include "viewer/form1.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtTest>

namespace {

struct Captions
{
    QStringList viewerMenu;
    QStringList editorMenus;
    QString viewerTitle;
    QString qtCancel;
};

// What each language's programs show, written out here as the oracle.
const QHash<QString, Captions> expected = {
    { QStringLiteral("en"),
      { { "&File", "&Open Tactic" },
        { "&File", "&Edit", "F&ormation", "&Play", "&Compare", "&Help" },
        "KLEBO Brelloc",
        "Cancel" } },
    { QStringLiteral("de"),
      { { "&Datei", "Taktik \u00F6&ffnen" },
        { "&Datei", "&Bearbeiten", "F&ormation", "&Abspielen", "&Vergleichen", "&Hilfe" },
        "KLEBO Brelloc",
        "Abbrechen" } },
    { QStringLiteral("fr"),
      { { "&Fichier", "&Ouvrir une tactique" },
        { "&Fichier", "&\u00C9dition", "&Dispositif", "&Jouer", "&Comparer", "&Aide" },
        "KLEBO Brelloc",
        "Annuler" } },
    { QStringLiteral("es"),
      { { "&Archivo", "&Abrir t\u00E1ctica" },
        { "&Archivo", "&Editar", "&Formaci\u00F3n", "&Reproducir", "&Comparar", "Ay&uda" },
        "KLEBO Brelloc",
        "Cancelar" } },
    { QStringLiteral("it"),
      { { "&File", "&Apri tattica" },
        { "&File", "&Modifica", "S&chieramento", "&Riproduci", "C&onfronta", "&Aiuto" },
        "KLEBO Brelloc",
        "Annulla" } },
};

QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions()) {
        titles.append(action->text());
    }
    return titles;
}

} // namespace

/// Run once for each language in the environment: the programs' menus and Qt's own buttons
/// speak the user's language, and English exactly as written where none is asked for.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewerMenu();
    void editorMenus();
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
