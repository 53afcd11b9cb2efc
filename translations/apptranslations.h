#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

/// Installs the programs' own translation and Qt's for the first of the user's languages that
/// has one; English, the language of the sources, needs none and ends the search.
void installTranslations(QCoreApplication &app);

/// The languages in the user's order of preference, from the system's locale.
QStringList preferredLanguages();

/// Where the programs' translations lie, from the program's own folder.
QString translationsFolder();
