// The built-in script commands, as the table that the interpreter is handed at start-up.
#pragma once

#include "script/command_table.h"

namespace keldrave {

// It has an entry for every id.
CommandTable built_in_commands();

}  // namespace keldrave
