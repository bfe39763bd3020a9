/*
 * Splits the text of a path by hand, since the standard library takes a backslash for an ordinary
 * character on some platforms.
 */
#include "core/base/path.h"

#include <algorithm>

namespace keldrave {
namespace {

constexpr const char* separators = "/\\";

}  // namespace

std::string name_part(const Path& path) {
    const std::string text = path.string();
    const std::size_t separator = text.find_last_of(separators);
    return separator == std::string::npos ? text : text.substr(separator + 1);
}

std::string folder_part(const Path& path) {
    std::string text = path.string();
    const std::size_t separator = text.find_last_of(separators);
    text.resize(separator == std::string::npos ? 0 : separator);
    // Slashes come first because `make_preferred` leaves backslashes alone where the slash is the
    // preferred separator.
    std::replace(text.begin(), text.end(), '\\', '/');
    return Path(text).make_preferred().string();
}

// For "maps.v2/town" this gives "maps", while `extension_of` gives an empty string.
std::string strip_extension(const Path& path) {
    const std::string text = path.string();
    return text.substr(0, text.rfind('.'));
}

std::string extension_of(const Path& path) {
    const std::string name = name_part(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

}  // namespace keldrave
