#pragma once

#include "tactics/tactic.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tactics {

/// One code as two upper-case hex digits, such as 7A.
std::string formatCode(CellCode code);

/// One area's codes as text for the clipboard: ten two-digit upper-case hex codes separated by
/// single spaces, player 1 first, so that they paste into any text editor.
std::string formatCodes(const AreaCodes &codes);

/// Either ten codes or, for any other text, what is wrong with it.
struct ParsedCodes
{
    std::optional<AreaCodes> codes;
    /// How many words the text has; playerCount + 1 stands for more than ten.
    std::size_t wordCount = 0;
    /// Of ten words, the first that is no code, counted from 1 (0 when there is none), and its
    /// beginning as a message quotes it.
    std::size_t badCode = 0;
    std::string badWord;
    /// What is wrong, in English words a user can read.
    std::string problem;
};

/// Reads what formatCodes writes. Either case, a 0x before a code and any white space around
/// and between the codes are accepted as well; nothing else is.
ParsedCodes parseCodes(std::string_view text);

} // namespace tactics
