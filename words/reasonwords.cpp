/*
 * Turns a std::error_code into a reason in the user's language. knownReason picks untranslated
 * words by the error's category: the library's tactics and replace errors map from their own
 * enums, and an error whose default condition is generic maps through its errno value. reasonText
 * translates those words, or falls back to the error's own message when none are known.
 * codesProblemText separately explains why a parsed text is not a formation.
 */
#include "words/reasonwords.h"

#include "tactics/codetext.h"
#include "tactics/filereplace.h"
#include "tactics/tacticsfile.h"

#include <QCoreApplication>

#include <cerrno>

using namespace tactics;

namespace {

// The helpers below return only the marked, untranslated strings, and reasonText translates them
// once in this context.
QString translated(const char *text)
{
    return QCoreApplication::translate("ReasonWords", text);
}

const char *tacticsReason(TacticsError error)
{
    switch (error) {
    case TacticsError::NotRegularFile:
        return QT_TRANSLATE_NOOP("ReasonWords", "Not a regular file");
    case TacticsError::EndOfFile:
        return QT_TRANSLATE_NOOP("ReasonWords", "The file ends before this byte");
    case TacticsError::TooLong:
        return QT_TRANSLATE_NOOP("ReasonWords", "Too long for a tactics file (over 64 KiB)");
    }
    // A value outside the enumerators reaches here, and nullptr makes reasonText use the error's
    // own message.
    return nullptr;
}

const char *replaceReason(ReplaceError error)
{
    switch (error) {
    case ReplaceError::DanglingLink:
        return QT_TRANSLATE_NOOP("ReasonWords", "The symbolic link leads to no file");
    case ReplaceError::NotWritable:
        return QT_TRANSLATE_NOOP("ReasonWords", "The file is not writable");
    case ReplaceError::Declined:
        return QT_TRANSLATE_NOOP(
            "ReasonWords", "Not replaced: the new file could not keep everything the old one had");
    case ReplaceError::InUse:
        return QT_TRANSLATE_NOOP("ReasonWords", "The file is in use by another program");
    case ReplaceError::AppendOnlyFolder:
        return QT_TRANSLATE_NOOP(
            "ReasonWords", "The folder is append-only: files can be added to it, but not replaced");
    case ReplaceError::StickyFolder:
        return QT_TRANSLATE_NOOP(
            "ReasonWords",
            "Only the file's owner may replace it in this folder (the folder is sticky)");
    }
    // As with tacticsReason, an unnamed value falls back to the error's own message.
    return nullptr;
}

// The system's reasons that opening, reading and saving a file can meet; the rest keep the
// system's own words.
const char *fileSystemReason(std::errc error)
{
    switch (error) {
    case std::errc::no_such_file_or_directory:
        return QT_TRANSLATE_NOOP("ReasonWords", "No such file or directory");
    case std::errc::permission_denied:
        return QT_TRANSLATE_NOOP("ReasonWords", "Permission denied");
    case std::errc::operation_not_permitted:
        return QT_TRANSLATE_NOOP("ReasonWords", "Operation not permitted");
    case std::errc::read_only_file_system:
        return QT_TRANSLATE_NOOP("ReasonWords", "Read-only file system");
    case std::errc::no_space_on_device:
        return QT_TRANSLATE_NOOP("ReasonWords", "No space left on device");
    case std::errc::is_a_directory:
        return QT_TRANSLATE_NOOP("ReasonWords", "Is a directory");
    case std::errc::not_a_directory:
        return QT_TRANSLATE_NOOP("ReasonWords", "Not a directory");
    case std::errc::filename_too_long:
        return QT_TRANSLATE_NOOP("ReasonWords", "File name too long");
    case std::errc::too_many_symbolic_link_levels:
        return QT_TRANSLATE_NOOP("ReasonWords", "Too many levels of symbolic links");
    case std::errc::io_error:
        return QT_TRANSLATE_NOOP("ReasonWords", "Input/output error");
    case std::errc::device_or_resource_busy:
        return QT_TRANSLATE_NOOP("ReasonWords", "Device or resource busy");
    case std::errc::text_file_busy:
        return QT_TRANSLATE_NOOP("ReasonWords", "The file is a program that is running");
    case std::errc::file_exists:
        return QT_TRANSLATE_NOOP("ReasonWords", "File exists");
    case std::errc::cross_device_link:
        return QT_TRANSLATE_NOOP("ReasonWords", "The file cannot be moved to another file system");
    // The per-process and the system-wide limits read alike to the user.
    case std::errc::too_many_files_open:
    case std::errc::too_many_files_open_in_system:
        return QT_TRANSLATE_NOOP("ReasonWords", "Too many open files");
    case std::errc::file_too_large:
        return QT_TRANSLATE_NOOP("ReasonWords", "File too large");
    // Both errno values are given the same words.
    case std::errc::no_such_device_or_address:
    case std::errc::no_such_device:
        return QT_TRANSLATE_NOOP("ReasonWords", "No such device");
    case std::errc::not_enough_memory:
        return QT_TRANSLATE_NOOP("ReasonWords", "Not enough memory");
    case std::errc::invalid_argument:
        return QT_TRANSLATE_NOOP("ReasonWords", "The name is not valid on this file system");
    default:
        break;
    }
    return nullptr;
}

const char *systemReason(int value)
{
    // Windows knows no quota of its own: a full disc is all it reports.
#ifdef EDQUOT
    if (value == EDQUOT) {
        return QT_TRANSLATE_NOOP("ReasonWords", "Disk quota exceeded");
    }
#endif
    // EDQUOT has no std::errc enumerator, so it is tested as a raw value before this cast, and
    // every other value goes through the switch.
    return fileSystemReason(static_cast<std::errc>(value));
}

const char *knownReason(const std::error_code &error)
{
    // Categories compare by identity, so the library's own codes are caught before their values
    // could be taken for errno numbers.
    if (error.category() == tacticsCategory()) {
        return tacticsReason(static_cast<TacticsError>(error.value()));
    }
    if (error.category() == replaceCategory()) {
        return replaceReason(static_cast<ReplaceError>(error.value()));
    }
    // default_error_condition maps a system-category code to a generic condition where the
    // platform knows an errno for it. A code with no generic match gets nullptr and keeps its own
    // message.
    const std::error_condition condition = error.default_error_condition();
    return condition.category() == std::generic_category() ? systemReason(condition.value())
                                                           : nullptr;
}

} // namespace

QString reasonText(const std::error_code &error)
{
    if (const char *words = knownReason(error)) {
        return translated(words);
    }
    return QString::fromLocal8Bit(error.message());
}

QString codesProblemText(const ParsedCodes &parsed)
{
    // A parse that yielded codes needs no explanation, so the result is empty.
    if (parsed.codes) {
        return {};
    }
    // A positive badCode names the word that failed and is reported before any count of words:
    // badCode 3 with badWord "G1" reads "Code 3, "G1", is not a two-digit hex code such as 7A."
    if (parsed.badCode > 0) {
        return translated(
                   QT_TRANSLATE_NOOP("ReasonWords",
                                     "Code %1, \"%2\", is not a two-digit hex code such as 7A."))
            .arg(QString::number(parsed.badCode), QString::fromStdString(parsed.badWord));
    }
    if (parsed.wordCount == 0) {
        return translated(QT_TRANSLATE_NOOP("ReasonWords",
                                            "A formation is ten two-digit hex codes separated by "
                                            "spaces; this text has none."));
    }
    // More than playerCount words gets no number, only "more than ten".
    if (parsed.wordCount > playerCount) {
        return translated(QT_TRANSLATE_NOOP("ReasonWords",
                                            "A formation is ten two-digit hex codes separated by "
                                            "spaces; this text has more than ten."));
    }
    // Any other count is given as a number: wordCount 7 reads "...; this text has 7."
    return translated(QT_TRANSLATE_NOOP("ReasonWords",
                                        "A formation is ten two-digit hex codes separated by "
                                        "spaces; this text has %1."))
        .arg(parsed.wordCount);
}
