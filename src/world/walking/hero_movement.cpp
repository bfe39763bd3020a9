/*
 * Moves the four walkers by one tick and sets off what their steps lead to. Walls and NPCs first
 * cut a step that is about to begin, then the trail and frames follow, then the walkers advance
 * and the map's edges are applied. The leader's arrival on a tile sets off NPCs, doors, the count
 * towards a battle and a script, while harm tiles can hurt followers too. hero_walker() refers to
 * the shared step arrays, so a walker stopped early stays stopped for the later stages.
 */
#include "world/walking/hero_movement.h"

#include <array>
#include <optional>

#include "core/base/numbers.h"
#include "core/video/draw.h"
#include "core/video/present.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "party/roster.h"
#include "script/instances.h"
#include "world/events/doors.h"
#include "world/events/npc_use.h"
#include "world/map/camera.h"
#include "world/map/edges.h"
#include "world/map/encounters.h"
#include "world/map/walls.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

// Which walkers have moved in this tick.
using HeroStepped = std::array<bool, active_party_size>;

bool can_be_pushed(NpcPush push, Direction direction) {
    switch (push) {
        case NpcPush::any_way: return true;
        case NpcPush::vertically: return direction == Direction::up || direction == Direction::down;
        case NpcPush::horizontally:
            return direction == Direction::left || direction == Direction::right;
        case NpcPush::up_only: return direction == Direction::up;
        case NpcPush::right_only: return direction == Direction::right;
        case NpcPush::down_only: return direction == Direction::down;
        case NpcPush::left_only: return direction == Direction::left;
        case NpcPush::none: break;
    }
    return false;
}

// Unlike in their own walking, a hidden NPC is in the way here too.
bool runs_into_other_npc(NPCInst& pushed) {
    for (NPCInst& other : npc_insts) {
        if (&other == &pushed || other.id == 0) continue;
        if (same_tile_target(npc_walker(other), npc_walker(pushed))) return true;
    }
    return false;
}

void push(NPCInst& npc, Direction direction) {
    const Walker walker = npc_walker(npc);
    if (walker.is_moving() || !can_be_pushed(definition_of(npc).push, direction)) return;
    walker.start_walk(direction);
    // The step must be set before this test, which compares where the two are heading; on a clash
    // it is taken back. Walls are left to walk() in the NPC movement.
    if (!has_option(GameOption::pushed_npcs_may_overlap) && runs_into_other_npc(npc)) walker.stop();
}

// The ridden vehicle lies under a leader whom a wall has stopped, and must not be boarded again.
void bump_into_npcs(int hero) {
    const Walker walker = hero_walker(hero);
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        NPCInst& npc = npc_insts[instance];
        if (!is_shown(npc) || !blocks_party(definition_of(npc)) || is_ridden_npc(instance) ||
            !same_tile_target(npc_walker(npc), walker)) {
            continue;
        }
        // Stopped before the push, so that the hero stays put even if the NPC gives way. The loop
        // goes on, and later NPCs are compared with a hero who has no step left.
        walker.stop();
        push(npc, wrapped(cat_dir[trail_point_of(hero)]));
        if (hero == 0 && definition_of(npc).activation == NpcActivation::touch &&
            within_touch(npc_position(npc), leader_position())) {
            use_npc(instance, NpcUseMode::touch);
        }
    }
}

// A true result also spares the party the NPCs, since block_step() then returns before both tests.
bool nothing_stops_party_on(Point tile) {
    const VehicleData& vehicle = vehicle_state.vehicle;
    return walls_off || vehicle.has(VehicleOption::passes_walls) ||
           vehicle_blocks(vehicle.lifts_walls_on, pass_byte_at(tile), false) ||
           vehicle_state.transitions.any();
}

void block_step(int hero) {
    const Walker walker = hero_walker(hero);
    const Point tile = hero_tile(hero);
    if (!walker.begins_step() || nothing_stops_party_on(tile)) return;
    if (!is_suspended(Suspend::hero_walls)) {
        walker.set_step(check_walls(tile, walker.step(), Riding{vehicle_state.riding}));
    }
    // After the walls, so that a hero whom a wall has stopped does not also bump into an NPC
    // beyond it.
    if (!is_suspended(Suspend::obstruction)) bump_into_npcs(hero);
}

// The walker whose steps a hero takes: a follower is only drawn along by the leader.
int pacemaker_of(int hero) {
    return is_suspended(Suspend::caterpillar) ? hero : 0;
}

void animate_party() {
    // The trail shifts in one tick of each round, so at speed 4 its points lie 4 pixels apart and
    // a follower is 20 pixels of path behind.
    if (!is_suspended(Suspend::caterpillar) && leader_walker().is_moving()) shift_trail();
    for (int hero = 0; hero < active_party_size; ++hero) {
        if (hero_walker(pacemaker_of(hero)).is_moving()) advance_walk_frame(hero_walk_frame[hero]);
    }
}

void harm(PartySlot slot) {
    StatBlock& stats = party_stats[slot];
    const int left = saturating_sub(stats.current[Stat::hp], gmap[MapWord::harm_damage]);
    // Harm of 50 leaves a hero with 30 HP at 0, not -20; negative harm heals, up to the maximum.
    stats.current[Stat::hp] = clamp(left, 0, stats.maximum[Stat::hp]);
    if (const int color = gmap[MapWord::harm_flash_color]; color != 0) {
        fill_rect(0, 0, screen_width, screen_height, color, visible_page);
        show_page(visible_page);
    }
}

void suffer_harm_tile(int hero, const HeroStepped& hero_stepped) {
    if (hero != 0 && !has_option(GameOption::caterpillar_party)) return;
    const int pacemaker = pacemaker_of(hero);
    // The pacemaker is walker 0 or the hero itself, so its entry is filled in by now. Harm comes
    // only when that walker's whole distance is used up, not on each tile of a longer walk.
    if (!hero_stepped[pacemaker] || hero_walker(pacemaker).is_moving()) return;
    // The map's edges are applied only after this, so the position may still lie off the map.
    const Point tile = tile_of(wrap_or_clamp(hero_walker(hero).position(), tile_size));
    if (!has_pass_bit(pass_byte_at(tile), PassBit::harm)) return;

    if (const std::optional<PartySlot> slot = nth_active_hero_slot(hero)) harm(*slot);
    game_over = party_all_dead();
}

void step_on_npcs() {
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        const NPCInst& npc = npc_insts[instance];
        // The ridden vehicle lies exactly under the leader and would otherwise be stepped on at
        // every arrival.
        const bool within_reach =
            !vehicle_state.riding ||
            (rides_with(VehicleOption::activates_step_on_npcs) && !is_ridden_npc(instance));
        if (is_shown(npc) && within_reach && npc_position(npc) == leader_position() &&
            definition_of(npc).activation == NpcActivation::step_on) {
            use_npc(instance, NpcUseMode::touch);
        }
    }
}

void start_each_step_script() {
    if (const int script = gmap[MapWord::each_step_script]; script >= 1) {
        const Point tile = leader_tile();
        start_trigger(script, "eachstep", {tile.x, tile.y, to_int(cat_dir[0])});
    }
}

void arrive_on_tile(bool by_a_step) {
    // Cleared before the calls below, so that a new arrival that one of them may ask for is not
    // lost.
    arrival_pending = false;
    if (!is_suspended(Suspend::obstruction)) step_on_npcs();
    // An arrival that was only pending, without a step, leaves the doors alone but still counts
    // towards a battle and runs the script.
    if (by_a_step) check_doors();
    count_step_towards_battle();
    start_each_step_script();
}

bool leader_is_on_a_tile() {
    // Judged by the distance left, not by the position: 0 counts too, and a walk of several tiles
    // passes here at the end of each.
    return hero_xgo[0] % tile_size == 0 && hero_ygo[0] % tile_size == 0;
}

}  // namespace

void move_heroes() {
    for (int hero = 0; hero < active_party_size; ++hero) block_step(hero);
    // After the blocking, so that a stopped leader neither drags the trail nor changes frames, and
    // before the advance, so that point 1 takes the place that the leader is leaving.
    if (is_first_phase()) animate_party();

    HeroStepped hero_stepped{};
    for (int hero = 0; hero < active_party_size; ++hero) {
        hero_stepped[hero] = hero_walker(hero).advance(hero_speed[hero]);
        suffer_harm_tile(hero, hero_stepped);
    }
    for (int hero = 0; hero < active_party_size; ++hero) apply_map_edges(hero_walker(hero));

    if (leader_is_on_a_tile() && (hero_stepped[0] || arrival_pending)) {
        arrive_on_tile(hero_stepped[0]);
    }
    update_camera();
}

}  // namespace keldrave
