// Where the program believes its own file to be.
#pragma once

#include "core/base/path.h"

namespace keldrave::test {

// Until this is called it is "game" in the current folder, a name that selects no archive.
void place_executable(const Path& file);

}  // namespace keldrave::test
