#pragma once

#include <QString>

#include <system_error>

namespace tactics {
struct ParsedCodes;
}

/// Why a file could not be opened, read or saved, in the user's language: every reason of the
/// library's own and the system's reasons a user meets with files in the programs' words, any
/// other in the system's.
QString reasonText(const std::error_code &error);

/// Why a text is not a formation, in the user's language; empty for ten codes.
QString codesProblemText(const tactics::ParsedCodes &parsed);
