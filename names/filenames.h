#pragma once

#include <QByteArray>
#include <QString>

// File names on Linux are bytes, not text: a name need not be valid UTF-8. These keep the
// bytes of a command-line argument through the text that the option parser works on, and show
// any name on one line of a message.

/// The argument as text, its UTF-8 decoded; every byte that is not part of valid UTF-8 becomes
/// the lone surrogate U+DC80 to U+DCFF, so that argumentBytes gives the bytes back unchanged.
QString argumentText(const QByteArray &bytes);

/// The bytes of an argument that argumentText decoded, or the UTF-8 of any other text. A lone
/// surrogate that stands for no byte comes out as bytes that are not UTF-8 (ED A0 80 for
/// U+D800), so that it names no other file; canBeFileName tells whether the system can take
/// it at all.
QByteArray argumentBytes(const QString &text);

/// Text that argumentText decoded as a window shows it: each byte that is not UTF-8 as U+FFFD.
/// For the eye only; the name itself stays argumentBytes of the text.
QString shownText(const QString &text);

/// The name as it goes into a one-line message: as it is when it holds only plain characters,
/// in single quotes when it holds a space or a character that a shell takes for its own, and
/// as $'...' with C escapes (\n, \033, \377) when it holds control characters, format
/// characters (U+202E, U+2028) or bytes that are not UTF-8, so that no name can break the
/// line, turn text around or reach the terminal as a command.
QString quotedName(const QByteArray &name);
