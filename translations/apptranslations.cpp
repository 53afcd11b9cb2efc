/*
 * Installs translations by going through the system's interface languages in order of preference.
 * It stops at the first English entry, since the sources are in English. Otherwise it installs the
 * programs' own catalogue and Qt's base catalogue for the first language whose own catalogue
 * loads.
 */
#include "translations/apptranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool isSourceLanguage(const QString &language)
{
    return QLocale(language).language() == QLocale::English;
}

bool installFrom(QCoreApplication &app, const QString &name, const QString &language,
                 const QString &folder)
{
    // Parenting the translator to the application ties an installed translator's lifetime to it;
    // one that fails to load is deleted at once.
    auto *translator = new QTranslator(&app);
    // "de-CH" is looked for as tacview_de_CH, then tacview_de.
    if (!translator->load(name + u'_' + QString(language).replace(u'-', u'_'), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QStringList preferredLanguages()
{
    return QLocale::system().uiLanguages();
}

QString translationsFolder()
{
    // cleanPath collapses the ".." and "." parts of the relative path given at build time.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                           + QStringLiteral(TRANSLATIONS_FROM_PROGRAM_DIR));
}

void installTranslations(QCoreApplication &app)
{
    for (const QString &language : preferredLanguages()) {
        // An English entry before any translated language ends the search, so no catalogue is
        // installed.
        if (isSourceLanguage(language)) {
            return;
        }
        if (installFrom(app, QStringLiteral("tacview"), language, translationsFolder())) {
            // Qt's own catalogue is tried only for the language whose programs' catalogue loaded,
            // and its failure is ignored.
            installFrom(app, QStringLiteral("qtbase"), language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}
