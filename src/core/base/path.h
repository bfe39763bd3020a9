// The one type for the names of files and folders.
#pragma once

#include <filesystem>

namespace keldrave {

using Path = std::filesystem::path;

}  // namespace keldrave
