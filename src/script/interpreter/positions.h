// Where an instance stands in its code: its own node and, on the value stack, the nodes around it,
// each with the number of its arguments evaluated so far and their values. Positions are word
// indexes, and hold only in the code that the instance ran in.
#pragma once

#include "script/instances.h"

namespace keldrave {

// Checks the positions of `inst`, the top instance, against its code before it is stepped on, when
// its script has been read again after an eviction and the file may have changed meanwhile. Each
// must be a node that lies whole inside the code, at the argument of the node around it that the
// stack names, the outermost being the root, with the values that the stack holds for it; then the
// checks made when the script was read cover them all. Anything else is the fault that the stepper
// with checks gives for a node outside the script. Also reserves the room on the value stack that
// the stepper with checks would have reserved on entering these nodes.
void check_positions(ScriptInst& inst);

}  // namespace keldrave
