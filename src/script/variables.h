// Script variables: the globals that all scripts share, and the running script's locals.
#pragma once

#include "data/script_globals.h"

namespace keldrave {

extern ScriptGlobals global;

// A number that names no global gives a script error, reads as 0 and is not written.
int read_script_global(int id);
void write_script_global(int id, int value);

}  // namespace keldrave
