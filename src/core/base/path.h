// The one type for the names of files and folders, and the pieces of such a name. A backslash
// separates folders here as well as a slash does.
#pragma once

#include <filesystem>
#include <string>

namespace keldrave {

using Path = std::filesystem::path;

// What follows the last separator; the whole path when it has none.
std::string name_part(const Path& path);

// What precedes the last separator, with the platform's separators; empty when it has none.
std::string folder_part(const Path& path);

// What precedes the last dot, even one in a folder's name; the whole path when it has none.
std::string strip_extension(const Path& path);

// What follows the last dot of the name part; empty when that has none.
std::string extension_of(const Path& path);

}  // namespace keldrave
