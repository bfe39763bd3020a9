// Script variables: the globals that all scripts share, and the running script's locals.
#pragma once

#include <array>

namespace keldrave {

constexpr int script_global_count = 4096;

extern std::array<int, script_global_count> global;

// A number that names no global gives a script error, reads as 0 and is not written.
int read_script_global(int id);
void write_script_global(int id, int value);

}  // namespace keldrave
