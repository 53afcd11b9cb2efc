#pragma once

#include <string>
#include <system_error>

namespace tactics {

/// The path by which the system knows what `path` leads to: absolute, with every symbolic link
/// followed and every "." and ".." taken as the system takes them while it walks the path, never
/// by the letters alone ("link/.." is the folder that holds where the link leads). A name that
/// leads to nothing yet, in a folder that exists, is that folder known so and the name itself, as
/// a file to be made there. The path is the name's bytes as the system takes them: UTF-8 on
/// Windows, where names are UTF-16. An error when neither the name nor its folder can be found;
/// `resolved` is then left alone. Each system's way lives in its own source file.
std::error_code systemPath(const std::string &path, std::string &resolved);

/// As systemPath, for what is there only: an error when `path` leads to nothing yet.
std::error_code existingSystemPath(const std::string &path, std::string &resolved);

} // namespace tactics
