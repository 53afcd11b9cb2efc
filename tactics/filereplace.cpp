/*
 * Gives ReplaceError its own std::error_category, so that, with the header's is_error_code_enum, a
 * ReplaceError converts to std::error_code and its message() yields a sentence a user can read.
 */
#include "tactics/filereplace.h"

namespace tactics {

namespace {

class ReplaceCategory : public std::error_category
{
public:
    const char *name() const noexcept override { return "replace"; }
    std::string message(int value) const override
    {
        switch (static_cast<ReplaceError>(value)) {
        case ReplaceError::DanglingLink:
            return "The symbolic link leads to no file";
        case ReplaceError::NotWritable:
            return "The file is not writable";
        case ReplaceError::Declined:
            return "Not replaced: the new file could not keep everything the old one had";
        case ReplaceError::InUse:
            return "The file is in use by another program";
        case ReplaceError::AppendOnlyFolder:
            return "The folder is append-only: files can be added to it, but not replaced";
        case ReplaceError::StickyFolder:
            return "Only the file's owner may replace it in this folder (the folder is sticky)";
        }
        // This is reached for any value outside the enumerators, such as 0 or an int cast from
        // elsewhere.
        return "Unknown error";
    }
};

} // namespace

const std::error_category &replaceCategory()
{
    // There is one object for the whole program: std::error_code compares categories by identity,
    // so every call must return the same one.
    static const ReplaceCategory category;
    return category;
}

std::error_code make_error_code(ReplaceError error)
{
    return { static_cast<int>(error), replaceCategory() };
}

} // namespace tactics
