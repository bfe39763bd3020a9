/*
 * Finds the NPC in front of the leader and carries out what activating it does. The chosen
 * instance is kept in `box_npc` and its earlier direction in `box_npc_facing`, from which the end
 * of the conversation turns it back. Script, vehicle and text box may all follow from one
 * activation, in that order.
 */
#include "world/events/npc_use.h"

#include "core/base/numbers.h"
#include "core/video/tile_map.h"
#include "data/general/tags.h"
#include "party/rules/automatic_tags.h"
#include "party/rules/inventory.h"
#include "script/instances.h"
#include "world/events/text_boxes.h"
#include "world/events/vehicles.h"
#include "world/map/edges.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

bool is_between_two_tiles(const NPCInst& npc) {
    // True when exactly one axis is off the grid, as in the middle of a straight step.
    return (npc.x % tile_size != 0) != (npc.y % tile_size != 0);
}

// Where the NPC would come to stand after that much walking.
Point position_after(const NPCInst& npc, Step step) {
    return wrap_or_clamp({wrapping_sub(npc.x, step.xgo), wrapping_sub(npc.y, step.ygo)}, tile_size);
}

// The way back to the tile before the one that it walks to.
Step step_back(const NPCInst& npc) {
    // If `tile_size` is 20, an `xgo` of 15 means 5 pixels walked, and 15 - 20 = -5 leads those 5
    // back. An axis without movement stays 0.
    return {npc.xgo - sign_of(npc.xgo) * tile_size, npc.ygo - sign_of(npc.ygo) * tile_size};
}

bool catch_at(NPCInst& npc, Point target) {
    if (npc_position(npc) == target) return true;
    if (!is_between_two_tiles(npc)) return false;
    // An NPC on its way to the target tile counts as being there and walks on undisturbed.
    if (position_after(npc, npc_walker(npc).step()) == target) return true;
    // The remaining case is an NPC that has just left the target. Only then is its step changed.
    if (position_after(npc, step_back(npc)) != target) return false;
    npc_walker(npc).set_step(step_back(npc));
    return true;
}

void turn_to_leader(NPCInst& npc) {
    if (definition_of(npc).facing >= NpcFacing::do_not_turn) return;
    // Saved before the turn, or the old direction would be lost.
    box_npc_facing = npc.direction;
    npc.direction = opposite(cat_dir[0]);
}

void speak(int text_box) {
    box_id = text_box;
    // Without a box there is no conversation, and so no speaker to turn back later.
    if (text_box == 0) box_npc.reset();
    if (text_box >= 1) load_box_state(text_box);
}

}  // namespace

std::optional<int> find_npc_ahead() {
    const Point target =
        step_and_wrap(leader_position(), wrapped(cat_dir[0]), tile_size, tile_size);
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        NPCInst& npc = npc_insts[instance];
        if (is_shown(npc) && !is_ridden_npc(instance) && catch_at(npc, target)) return instance;
    }
    return std::nullopt;
}

void use_npc(int instance, NpcUseMode npc_use_mode) {
    NPCInst& npc = npc_insts[instance];
    if (npc.id == 0) return;
    const NPCDef& definition = definition_of(npc);
    // An NPC meant to be stepped on ignores the use key, but touching it and scripts still work.
    if (npc_use_mode == NpcUseMode::use_key && definition.activation == NpcActivation::step_on) {
        return;
    }
    box_npc = instance;
    // Keeps the direction of an earlier speaker from being given to this one.
    box_npc_facing.reset();

    if (definition.item != 0) add_items(definition.item, 1);
    if (npc_use_mode != NpcUseMode::script) turn_to_leader(npc);
    if (definition.one_time_use >= 1) set_tag(one_time_tag(definition), true);
    if (definition.script >= 1) {
        start_trigger(definition.script, "NPC",
                      {definition.script_argument, instance_reference(instance)});
    }
    // The vehicle's number is stored one higher, so that 0 can mean none.
    if (definition.vehicle != 0) board_vehicle(saturating_sub(definition.vehicle, 1), instance);
    speak(definition.text_box);

    update_party_tags();
    // With a box open this waits for the end of the conversation, so an NPC whose one-time tag was
    // just set stays visible while it speaks.
    if (box_id == 0) update_npc_visibility();
}

}  // namespace keldrave
