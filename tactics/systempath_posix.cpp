/*
 * Turns a path into the absolute one the system resolves, using realpath(3). systemPath tries the
 * whole path first; only when that finds nothing, and lstat confirms the name itself is absent,
 * does it resolve the containing folder and append the last name. existingSystemPath stops after
 * the first attempt. Both refuse an empty path with ENOENT before calling realpath.
 */
#include "tactics/systempath.h"

#include "tactics/systemerror.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace tactics {

namespace {

/// realpath(3): the system walks the path, following each link where it stands.
std::error_code realPath(const std::string &path, std::string &resolved)
{
    // With a null buffer realpath allocates the result with malloc, so the unique_ptr frees it on
    // every return.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (!real) {
        return lastSystemError();
    }
    resolved = real.get();
    return {};
}

} // namespace

std::error_code systemPath(const std::string &path, std::string &resolved)
{
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const std::error_code error = realPath(path, resolved);
    // Success also returns here, since an empty error_code never equals no_such_file_or_directory;
    // other errors, such as a permission refusal, pass through unchanged.
    if (error != std::errc::no_such_file_or_directory) {
        return error;
    }
    // A dangling link or a loop is something there, and no file to be made in its place.
    struct stat status
    {
    };
    // lstat does not follow the last link, so success means a dangling link or loop stands there;
    // any failure other than ENOENT also keeps realpath's error.
    if (::lstat(path.c_str(), &status) == 0 || errno != ENOENT) {
        return error;
    }
    const std::string::size_type slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A trailing slash leaves an empty name ("a/b/"), and "." or ".." name folders, so none of
    // these can be a file to be made.
    if (name.empty() || name == "." || name == "..") {
        return error;
    }
    // "new.txt" gives ".", "/new" gives "/", and "a/b/new" gives "a/b".
    const std::string folder = slash == std::string::npos ? std::string(".")
        : slash == 0                                      ? std::string("/")
                                                          : path.substr(0, slash);
    std::string real;
    if (const std::error_code folderError = realPath(folder, real)) {
        return folderError;
    }
    // The root already ends in a slash: "/" and "new" give "/new", not "//new".
    resolved = real == "/" ? real + name : real + '/' + name;
    return {};
}

std::error_code existingSystemPath(const std::string &path, std::string &resolved)
{
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return realPath(path, resolved);
}

} // namespace tactics
