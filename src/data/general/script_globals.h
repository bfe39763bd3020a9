// The shape of the scripts' global variables. The script engine owns the live ones; a saved game
// holds a copy.
#pragma once

#include <array>

namespace keldrave {

constexpr int script_global_count = 4096;

using ScriptGlobals = std::array<int, script_global_count>;

}  // namespace keldrave
