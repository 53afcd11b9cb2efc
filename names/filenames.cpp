#include "names/filenames.h"

namespace {

/// The length of the valid UTF-8 sequence at `at` and the character it encodes, or 0 when
/// the byte there starts none.
int utf8Sequence(const QByteArray &bytes, qsizetype at, char32_t &character)
{
    const auto byte = [&](qsizetype index) {
        return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0u;
    };
    const unsigned lead = byte(at);
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    int length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    char32_t decoded = lead & (0xFF >> (length + 1));
    for (int index = 1; index < length; ++index) {
        const unsigned next = byte(at + index);
        if (next < (index == 1 ? low : 0x80) || next > (index == 1 ? high : 0xBF)) {
            return 0;
        }
        decoded = (decoded << 6) | (next & 0x3F);
    }
    character = decoded;
    return length;
}

constexpr char16_t escapedByteBase = 0xDC00;

bool isControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Characters that change how the text around them shows (U+202E turns it right to left),
/// break the line, or do not show at all: a name holding one would not read as what it is.
bool isFormat(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

/// Shown escaped, byte by byte.
bool isUnsafe(char32_t character)
{
    return isControl(character) || isFormat(character);
}

/// Characters that a shell reads as they are, outside quotes.
bool isPlain(char32_t character)
{
    if (character >= 0xA0) {
        return true;
    }
    if ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
        || (character >= '0' && character <= '9')) {
        return true;
    }
    return character < 0x80 && QByteArrayView("_%+,-./:=@^").contains(char(character));
}

QString cEscape(unsigned char byte)
{
    switch (byte) {
    case '\a':
        return QStringLiteral("\\a");
    case '\b':
        return QStringLiteral("\\b");
    case '\t':
        return QStringLiteral("\\t");
    case '\n':
        return QStringLiteral("\\n");
    case '\v':
        return QStringLiteral("\\v");
    case '\f':
        return QStringLiteral("\\f");
    case '\r':
        return QStringLiteral("\\r");
    }
    return QStringLiteral("\\%1").arg(byte, 3, 8, QChar(u'0'));
}

} // namespace

QString argumentText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t character = 0;
        if (const int length = utf8Sequence(bytes, at, character)) {
            text += QStringView(QString::fromUcs4(&character, 1));
            at += length;
        } else {
            text += QChar(char16_t(escapedByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return text;
}

QByteArray argumentBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        if (unit >= escapedByteBase + 0x80 && unit <= escapedByteBase + 0xFF) {
            bytes += char(unit - escapedByteBase);
        } else if (QChar::isHighSurrogate(unit) && at + 1 < text.size()
                   && text[at + 1].isLowSurrogate()) {
            bytes += QStringView(text).mid(at, 2).toUtf8();
            ++at;
        } else if (QChar::isSurrogate(unit)) {
            // A lone surrogate has no UTF-8 (Qt would give "?", another name): it keeps the
            // three bytes that UTF-8 would give it if it allowed one, which no system takes
            // for valid UTF-8.
            bytes += char(0xE0 | (unit >> 12));
            bytes += char(0x80 | ((unit >> 6) & 0x3F));
            bytes += char(0x80 | (unit & 0x3F));
        } else {
            bytes += QStringView(text).mid(at, 1).toUtf8();
        }
    }
    return bytes;
}

QString shownText(const QString &text)
{
    QString shown = text;
    for (QChar &unit : shown) {
        if (unit.unicode() >= escapedByteBase + 0x80 && unit.unicode() <= escapedByteBase + 0xFF) {
            unit = QChar::ReplacementCharacter;
        }
    }
    return shown;
}

QString quotedName(const QByteArray &name)
{
    bool needsQuotes = name.isEmpty();
    bool needsEscapes = false;
    for (qsizetype at = 0; at < name.size();) {
        char32_t character = 0;
        const int length = utf8Sequence(name, at, character);
        if (length == 0 || isUnsafe(character)) {
            needsEscapes = true;
            break;
        }
        needsQuotes = needsQuotes || !isPlain(character);
        at += length;
    }
    if (!needsQuotes && !needsEscapes) {
        return QString::fromUtf8(name);
    }
    if (!needsEscapes) {
        return u'\'' + QString::fromUtf8(name).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    }
    QString quoted = QStringLiteral("$'");
    for (qsizetype at = 0; at < name.size();) {
        char32_t character = 0;
        const int length = utf8Sequence(name, at, character);
        if (length == 0 || isUnsafe(character)) {
            // A character of several bytes (U+0080 to U+009F, format characters) shows as all.
            for (int index = 0; index < std::max(length, 1); ++index) {
                quoted += cEscape(static_cast<unsigned char>(name[at + index]));
            }
            at += std::max(length, 1);
            continue;
        }
        if (character == '\'' || character == '\\') {
            quoted += u'\\';
        }
        quoted += QString::fromUtf8(name.mid(at, length));
        at += length;
    }
    return quoted + u'\'';
}
