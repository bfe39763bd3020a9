/*
 * Keeps the map's NPCs, whose visibility is the sign of their id, and finds the instance that a
 * script refers to.
 */
#include "world/state/npcs.h"

#include "core/base/numbers.h"
#include "data/general/tags.h"

namespace keldrave {

NPCDefs npc_defs;
NPCInsts npc_insts;

namespace {

bool appears(const NPCDef& definition) {
    return check_tag_condition(definition.appear_condition1, true) &&
           check_tag_condition(definition.appear_condition2, true) &&
           !check_tag_condition(one_time_tag(definition), false);
}

}  // namespace

std::optional<int> npc_ref(int reference, int copy) {
    // -1 is instance 0 and -3 is instance 2.
    if (in_range(reference, -npc_inst_count, -1)) return -reference - 1;
    if (!is_index(reference, npc_defs)) return std::nullopt;
    int found = 0;
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        // Ids are definition numbers plus 1, so reference 4 looks for id 5. `found` counts matches
        // only, and copy 1 is the second.
        if (npc_insts[instance].id == reference + 1 && found++ == copy) return instance;
    }
    return std::nullopt;
}

void update_npc_visibility() {
    for (NPCInst& npc : npc_insts) {
        // Free instances have no definition to look up, so the test for 0 comes first.
        if (npc.id != 0 && is_shown(npc) != appears(definition_of(npc))) npc.id = -npc.id;
    }
}

}  // namespace keldrave
