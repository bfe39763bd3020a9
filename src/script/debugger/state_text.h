// Where a script stands, as one line that reads like its source: "main:2/3 for() do: cmd1 (5)".
#pragma once

#include <string>

namespace keldrave {

// The statements that one instance is inside, outermost first. For the top instance, or -1, those
// of every instance are given, the lowest first. Empty when no script runs.
std::string script_state_text(int instance = -1);

// "arg0" or "var0" in a script with `args` arguments; "local0" when their count is unknown.
std::string local_var_name(int index, int args);

// The same for a variable id, which may name a global.
std::string var_id_name(int id, int args);

}  // namespace keldrave
