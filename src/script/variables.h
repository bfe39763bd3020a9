// Script variables: the globals that all scripts share, and the running script's locals.
#pragma once

#include "core/base/numbers.h"
#include "data/general/script_globals.h"
#include "script/fault.h"
#include "script/instances.h"

namespace keldrave {

extern ScriptGlobals global;

// A number that names no global gives a script error, reads as 0 and is not written.
int read_script_global(int id);
void write_script_global(int id, int value);

// A script may reach past its own locals, but a place outside the heap is a fault. The place is
// the sum wrapped to 32 bits; as an unsigned number it is below the heap's size exactly when that
// sum is a place in the heap, so one comparison tells.
inline int& script_local(const ScriptInst& inst, int index) {
    const unsigned place = static_cast<unsigned>(inst.heap_base) + static_cast<unsigned>(index);
    if (place >= heap.size()) script_fault("Illegal local variable id {}", index);
    return heap[place];
}

// A variable id from 0 up names a global, and -1, -2, ... name locals 0, 1, ...
constexpr int local_index_of(int id) {
    return -1 - id;
}

inline int read_script_variable(const ScriptInst& inst, int id) {
    if (is_index(id, global)) return global[id];
    return id < 0 ? script_local(inst, local_index_of(id)) : read_script_global(id);
}

inline void write_script_variable(const ScriptInst& inst, int id, int value) {
    if (is_index(id, global)) {
        global[id] = value;
    } else if (id < 0) {
        script_local(inst, local_index_of(id)) = value;
    } else {
        write_script_global(id, value);
    }
}

}  // namespace keldrave
