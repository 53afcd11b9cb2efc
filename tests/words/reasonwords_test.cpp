/*
 * Checks the text shown for error codes. Without a translator, the library's own categories read
 * as their English messages. Every library and file reason changes once a German, French, Spanish
 * or Italian translation is installed, while reasons from other categories keep the system's
 * words. Refused formation text is explained in English and in German. A translator is installed
 * only through speak(), and cleanup() removes it after each test function and data row, so no
 * language carries over into the next.
 */
#include "tactics/codetext.h"
#include "tactics/filereplace.h"
#include "tactics/tacticsfile.h"
#include "translations/apptranslations.h"
#include "words/reasonwords.h"

#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <memory>

using namespace tactics;

// Registers std::error_code so it can serve as a data column and be read with QFETCH.
Q_DECLARE_METATYPE(std::error_code)

namespace {

// Each entry becomes part of a translation file name, tacview_ plus the language.
const char *const languages[] = { "de", "fr", "es", "it" };

// The reasons a user meets with files, as the library reports them.
const int fileErrors[] = { ENOENT, EACCES, EPERM,  EROFS,   ENOSPC, EISDIR, ENOTDIR, ENAMETOOLONG,
                           ELOOP,  EIO,    EBUSY,  ETXTBSY, EEXIST, EXDEV,  EMFILE,  ENFILE,
                           EFBIG,  ENXIO,  ENODEV, ENOMEM,  EINVAL, EDQUOT };

// Every value a category of the library names, found by asking it: a reason added later is
// tested without a word changed here.
QList<std::error_code> libraryReasons(const std::error_category &category)
{
    QList<std::error_code> reasons;
    // Counts up from 1 and stops at the first value the category calls "Unknown error", so values
    // after a gap are not reached.
    for (int value = 1; category.message(value) != "Unknown error"; ++value) {
        reasons.append({ value, category });
    }
    return reasons;
}

QList<std::error_code> everyReason()
{
    // The library's own categories come first, then each file error in the generic category.
    QList<std::error_code> reasons
        = libraryReasons(tacticsCategory()) + libraryReasons(replaceCategory());
    for (const int value : fileErrors) {
        reasons.append({ value, std::generic_category() });
    }
    return reasons;
}

QString rowName(const std::error_code &error)
{
    // Row names join the category name and its English message, so each data row is named by the
    // reason it tests.
    return QString::fromStdString(error.category().name() + (" " + error.message()));
}

// A category of someone else's, whose words no translation has.
class OtherCategory final : public std::error_category
{
public:
    // Its name and message are fixed, so no translation can know its words.
    const char *name() const noexcept override { return "other"; }
    std::string message(int) const override { return "Something else went wrong"; }
};

} // namespace

/// Every reason a program shows, in each language: the library's own reasons and the system's
/// reasons with files in the programs' words, any other in the system's.
class ReasonWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void libraryReasonsKeepTheirEnglish();
    void everyReasonIsTranslated_data();
    void everyReasonIsTranslated();
    void otherReasonsKeepTheSystemsWords();
    void refusedCodesAreTold_data();
    void refusedCodesAreTold();
    void cleanup();

private:
    void speak(const QString &language);
    std::unique_ptr<QTranslator> translator;
};

void ReasonWordsTest::speak(const QString &language)
{
    // Each call makes a fresh translator, loaded from translationsFolder().
    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(QStringLiteral("tacview_") + language, translationsFolder()));
    QCoreApplication::installTranslator(translator.get());
}

void ReasonWordsTest::cleanup()
{
    // Guarded so that test functions that never called speak() leave nothing to remove.
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

void ReasonWordsTest::libraryReasonsKeepTheirEnglish()
{
    for (const std::error_code &error :
         libraryReasons(tacticsCategory()) + libraryReasons(replaceCategory())) {
        QCOMPARE(reasonText(error), QString::fromStdString(error.message()));
    }
}

void ReasonWordsTest::everyReasonIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::error_code>("error");
    for (const char *language : languages) {
        for (const std::error_code &error : everyReason()) {
            QTest::addRow("%s %s", language, qPrintable(rowName(error)))
                << QString::fromLatin1(language) << error;
        }
    }
}

void ReasonWordsTest::everyReasonIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(std::error_code, error);
    // The English text is taken before speak() installs the translator.
    const QString english = reasonText(error);
    speak(language);
    const QString translated = reasonText(error);
    QVERIFY(!english.isEmpty());
    // The translation only has to differ from the English; the failure message shows the English
    // text.
    QVERIFY2(translated != english, qPrintable(english));
}

void ReasonWordsTest::otherReasonsKeepTheSystemsWords()
{
    static const OtherCategory other;
    speak(QStringLiteral("de"));
    for (const std::error_code &error :
         { std::error_code(EPROTO, std::generic_category()), std::error_code(1, other) }) {
        // System messages arrive in the locale's encoding, hence fromLocal8Bit.
        QCOMPARE(reasonText(error), QString::fromLocal8Bit(error.message()));
    }
}

void ReasonWordsTest::refusedCodesAreTold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("german");
    // The refusals that count the codes share this opening and differ only in the ending.
    const QString start = QStringLiteral("Eine Formation besteht aus zehn zweistelligen Hex-Codes, "
                                         "durch Leerzeichen getrennt; dieser Text enth\u00E4lt ");
    QTest::newRow("nothing") << QString() << start + QStringLiteral("keinen.");
    QTest::newRow("nine") << QStringLiteral("00 01 02 03 04 05 06 07 08")
                          << start + QStringLiteral("9.");
    QTest::newRow("eleven") << QStringLiteral("00 01 02 03 04 05 06 07 08 09 0A")
                            << start + QStringLiteral("mehr als zehn.");
    // The placeholders are never filled, so the tenth code is literally %1%2 and is reported as
    // Code 10.
    QTest::newRow("a word") << QStringLiteral("00 01 02 03 04 05 06 07 08 %1%2")
                            << QStringLiteral(
                                   "Code 10, \u201E%1%2\u201C, ist kein zweistelliger Hex-Code "
                                   "wie 7A.");
    // The first code is nine é characters; the message shows the first eight followed by "...".
    QTest::newRow("a long word")
        << QStringLiteral("\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9 01 02 03 04 05 "
                          "06 07 08 09")
        << QStringLiteral("Code 1, \u201E\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9..."
                          "\u201C, ist kein zweistelliger Hex-Code wie 7A.");
}

void ReasonWordsTest::refusedCodesAreTold()
{
    QFETCH(QString, text);
    QFETCH(QString, german);
    // Each text must be refused, and before any translator is installed the shown text must equal
    // the parser's own problem text.
    const ParsedCodes parsed = parseCodes(text.toStdString());
    QVERIFY(!parsed.codes);
    QCOMPARE(codesProblemText(parsed), QString::fromStdString(parsed.problem));
    speak(QStringLiteral("de"));
    QCOMPARE(codesProblemText(parsed), german);
}

QTEST_GUILESS_MAIN(ReasonWordsTest)
#include "reasonwords_test.moc"
