/*
 * Converts one area's codes to and from text: formatCode writes two upper-case hex digits,
 * formatCodes joins the codes with single spaces, and parseCodes splits text into words, requires
 * exactly playerCount of them and reads each with parseCode, stopping at the first that fails.
 * Failures come back in a ParsedCodes with a readable message rather than as an error code.
 */
#include "tactics/codetext.h"

#include <vector>

namespace tactics {

namespace {

constexpr std::size_t longestQuoted = 16;

// These are the six characters the C locale's isspace accepts, tested directly so that no locale
// plays a part.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<CellCode> parseCode(std::string_view word)
{
    // The prefix is stripped only from a four-character word, so "0x" or "0x7" keeps its length
    // and fails the size test below.
    if (word.size() == 4 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        word.remove_prefix(2);
    }
    if (word.size() != 2) {
        return std::nullopt;
    }
    const int high = hexDigit(word[0]);
    const int low = hexDigit(word[1]);
    if (high < 0 || low < 0) {
        return std::nullopt;
    }
    // For example, "7a" gives 7 * 16 + 10 = 122.
    return static_cast<CellCode>(high * 16 + low);
}

/// The words of `text`, but no more than `most` + 1 of them: enough to tell there are too many.
std::vector<std::string_view> words(std::string_view text, std::size_t most)
{
    std::vector<std::string_view> found;
    std::size_t at = 0;
    // The loop stops after most + 1 words, so a long text is not scanned to its end.
    while (found.size() <= most) {
        while (at < text.size() && isSpace(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            break;
        }
        const std::size_t start = at;
        while (at < text.size() && !isSpace(text[at])) {
            ++at;
        }
        found.push_back(text.substr(start, at - start));
    }
    return found;
}

/// A long word's beginning, so that a message stays short.
std::string shortened(std::string_view word)
{
    if (word.size() > longestQuoted) {
        std::size_t cut = longestQuoted;
        // Not inside a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        return std::string(word.substr(0, cut)) + "...";
    }
    return std::string(word);
}

} // namespace

std::string formatCode(CellCode code)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return { digits[code >> 4], digits[code & 0x0F] };
}

std::string formatCodes(const AreaCodes &codes)
{
    std::string text;
    for (const CellCode code : codes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += formatCode(code);
    }
    return text;
}

ParsedCodes parseCodes(std::string_view text)
{
    const std::vector<std::string_view> found = words(text, playerCount);
    // Any count but exactly playerCount, more included, fails before any word is read as a code.
    if (found.size() != playerCount) {
        const std::string count = found.size() > playerCount ? "more than ten"
            : found.empty()                                  ? "none"
                                                             : std::to_string(found.size());
        return { std::nullopt,
                 found.size(),
                 0,
                 {},
                 "A formation is ten two-digit hex codes separated by spaces; this text has "
                     + count + "." };
    }
    AreaCodes codes {};
    for (std::size_t index = 0; index < found.size(); ++index) {
        const auto code = parseCode(found[index]);
        if (!code) {
            const std::string word = shortened(found[index]);
            return { std::nullopt, found.size(), index + 1, word,
                     "Code " + std::to_string(index + 1) + ", \"" + word
                         + "\", is not a two-digit hex code such as 7A." };
        }
        codes[index] = *code;
    }
    return { codes, found.size(), 0, {}, {} };
}

} // namespace tactics
