// Commands that switch parts of map mode off and on again.
#pragma once

#include <array>

#include "commands/common/entry.h"
#include "data/general/general_data.h"
#include "world/map/encounters.h"
#include "world/state/trail.h"

namespace keldrave::commands {

// Switches one flag per Suspend value through set_suspended. The two templates take the flag at
// compile time, so each instantiation is a function without parameters that the table can bind to
// a script command directly. Resuming the caterpillar or random battles goes through a wrapper
// instead, because clearing those flags has to be followed by a step on the trail or on the battle
// countdown.
template <Suspend what>
void suspend() {
    set_suspended(what, true);
}

template <Suspend what>
void resume() {
    set_suspended(what, false);
}

// The flag is cleared first, so interpolate_trail runs with the caterpillar already resumed.
inline void resume_caterpillar() {
    resume<Suspend::caterpillar>();
    interpolate_trail();
}

// The flag is not tested first, so the countdown starts anew at every call, even when battles were
// not suspended.
inline void resume_random_battles() {
    resume<Suspend::random_battles>();
    restart_battle_countdown();
}

// An alias id has to name the same function as its plain id. For the two resume commands with
// aliases that is the wrapper, as the bare template would leave out the follow-up step.
constexpr std::array suspension_commands = {
    entry<CommandId::suspend_npcs, suspend<Suspend::npcs>>,
    entry<CommandId::resume_npcs, resume<Suspend::npcs>>,
    entry<CommandId::suspend_player, suspend<Suspend::player>>,
    entry<CommandId::resume_player, resume<Suspend::player>>,
    entry<CommandId::suspend_obstruction, suspend<Suspend::obstruction>>,
    entry<CommandId::resume_obstruction, resume<Suspend::obstruction>>,
    entry<CommandId::suspend_hero_walls, suspend<Suspend::hero_walls>>,
    entry<CommandId::resume_hero_walls, resume<Suspend::hero_walls>>,
    entry<CommandId::suspend_npc_walls, suspend<Suspend::npc_walls>>,
    entry<CommandId::resume_npc_walls, resume<Suspend::npc_walls>>,
    entry<CommandId::suspend_caterpillar, suspend<Suspend::caterpillar>>,
    entry<CommandId::suspend_caterpillar_alias, suspend<Suspend::caterpillar>>,
    entry<CommandId::resume_caterpillar, resume_caterpillar>,
    entry<CommandId::resume_caterpillar_alias, resume_caterpillar>,
    entry<CommandId::suspend_random_battles, suspend<Suspend::random_battles>>,
    entry<CommandId::suspend_random_battles_alias, suspend<Suspend::random_battles>>,
    entry<CommandId::resume_random_battles, resume_random_battles>,
    entry<CommandId::resume_random_battles_alias, resume_random_battles>,
    entry<CommandId::suspend_box_advance, suspend<Suspend::box_advance>>,
    entry<CommandId::resume_box_advance, resume<Suspend::box_advance>>,
    entry<CommandId::suspend_overhead_layer, suspend<Suspend::overhead_layer>>,
    entry<CommandId::resume_overhead_layer, resume<Suspend::overhead_layer>>,
    entry<CommandId::suspend_map_music, suspend<Suspend::map_music>>,
    entry<CommandId::resume_map_music, resume<Suspend::map_music>>,
};

}  // namespace keldrave::commands
