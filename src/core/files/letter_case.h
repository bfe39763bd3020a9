// Letter case in file names does not matter, even where the file system thinks it does. Every
// service in core/files sees to that itself; this is for paths that are handed to anything else.
#pragma once

#include "core/base/path.h"

namespace keldrave {

// The path as it is spelt on the disk. An exact match wins; a name that matches nothing stays.
Path resolve_case(const Path& path);

}  // namespace keldrave
