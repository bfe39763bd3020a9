// Commands that make the script wait. The script driver knows when each of the waits is over.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/general/general_data.h"
#include "data/map/npcs.h"
#include "script/errors.h"

namespace keldrave::commands {

// Decides for each wait command whether the script has to stop at all. A handler with a condition
// calls wait_on_command only when that condition holds, and otherwise returns without starting a
// wait; commands without a condition put wait_on_command into the table directly.
inline void clean_noop() {
    Scripterr("encountered clean noop");
}

inline void do_nothing() {}

// A count of 0 or less starts no wait; 1 is the smallest that does.
inline void wait_ticks(int ticks) {
    if (ticks >= 1) wait_on_command();
}

inline void wait_for_hero(int hero) {
    if (is_walker(hero)) wait_on_command();
}

// Negative numbers down to -npc_inst_count are let through as well as definition numbers from 0.
// Only the range is tested, not whether such an NPC exists.
inline void wait_for_npc(int reference) {
    if (in_range(reference, -npc_inst_count, npc_def_count - 1)) wait_on_command();
}

inline void wait_for_text_box() {
    if (!is_suspended(Suspend::box_advance)) wait_on_command();
}

constexpr std::array wait_commands = {
    entry<CommandId::clean_noop, clean_noop>,
    entry<CommandId::unassigned_14, do_nothing>,
    entry<CommandId::unassigned_36, do_nothing>,
    entry<CommandId::unassigned_149, do_nothing>,
    entry<CommandId::unassigned_156, do_nothing>,
    entry<CommandId::wait_ticks, wait_ticks>,
    entry<CommandId::wait_for_all, wait_on_command>,
    entry<CommandId::wait_for_hero, wait_for_hero>,
    entry<CommandId::wait_for_npc, wait_for_npc>,
    entry<CommandId::wait_for_key, wait_on_command>,
    entry<CommandId::wait_for_camera, wait_on_command>,
    entry<CommandId::wait_for_text_box, wait_for_text_box>,
    entry<CommandId::wait_for_scancode, wait_on_command>,
};

}  // namespace keldrave::commands
