/*
 * Holds what commands remember between calls, and resets it all to the zeros and false it starts
 * with.
 */
#include "script/command_state.h"

#include "script/command_table.h"

namespace keldrave {

bool script_sfx_mode = false;
std::array<int, 8> script_sfx_slots;
int last_exp_hero_slot = 0;

void clear_command_state() {
    script_sfx_mode = false;
    script_sfx_slots = {};
    last_exp_hero_slot = 0;
    command_args = {};
    script_result = 0;
}

}  // namespace keldrave
