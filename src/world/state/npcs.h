// The current map's NPCs.
//
// Whoever writes an instance keeps its id within -npc_def_count..npc_def_count and its walk frame
// within 0..3. All else, in instances and definitions alike, may be anything.
#pragma once

#include <optional>

#include "data/map/npcs.h"
#include "world/state/walker.h"

namespace keldrave {

extern NPCDefs npc_defs;
extern NPCInsts npc_insts;

inline bool is_shown(const NPCInst& npc) {
    return npc.id > 0;
}

// Also of a hidden NPC; -1 for a free instance.
inline int definition_number(const NPCInst& npc) {
    return (npc.id < 0 ? -npc.id : npc.id) - 1;
}

// The instance must not be free.
inline const NPCDef& definition_of(const NPCInst& npc) {
    return npc_defs[definition_number(npc)];
}

// The party passes through an NPC that is activated by stepping on it.
inline bool blocks_party(const NPCDef& definition) {
    return definition.activation < NpcActivation::step_on;
}

inline Walker npc_walker(NPCInst& npc) {
    return {npc.x, npc.y, npc.xgo, npc.ygo};
}

inline Point npc_position(const NPCInst& npc) {
    return {npc.x, npc.y};
}

// Scripts name an instance by this negative number.
constexpr int instance_reference(int instance) {
    return -instance - 1;
}

// The instance that a script means: the one of an instance reference, shown or not, or that copy
// (counted from 0) among the shown instances of definition `reference`.
std::optional<int> npc_ref(int reference, int copy = 0);

// Shows and hides the instances by their definitions' tags.
void update_npc_visibility();

}  // namespace keldrave
