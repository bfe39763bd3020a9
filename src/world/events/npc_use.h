// Activating an NPC: its item, facing, one-time tag, script, vehicle and text box.
#pragma once

#include <optional>

namespace keldrave {

enum class NpcUseMode {
    use_key,
    touch,   // also stepping on it
    script,  // it does not turn to the leader
};

// The NPC that the use key reaches. One that has just left the tile is made to walk back.
std::optional<int> find_npc_ahead();

// Takes an index into `npc_insts`. A free instance does nothing.
void use_npc(int instance, NpcUseMode npc_use_mode);

}  // namespace keldrave
