// Reading a whole-array file that the game cannot do without.
#pragma once

#include <span>
#include <string_view>

#include "core/base/path.h"

namespace keldrave {

// `read_bsave`, with the fatal prompt showing `message` when the file is missing or malformed.
void load_bsave(const Path& file, std::span<int> array, std::string_view message);

}  // namespace keldrave
