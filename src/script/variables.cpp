/*
 * Holds the globals and guards access to them by id. The inline accessors in the header pass ids
 * beyond the array here to be reported.
 */
#include "script/variables.h"

#include "script/errors.h"

namespace keldrave {

std::array<int, script_global_count> global;

int read_script_global(int id) {
    if (is_index(id, global)) return global[id];
    Scripterr("Cannot read global {}. out of range", id);
    return 0;
}

void write_script_global(int id, int value) {
    if (is_index(id, global)) {
        global[id] = value;
    } else {
        Scripterr("Cannot write global {}. out of range", id);
    }
}

}  // namespace keldrave
