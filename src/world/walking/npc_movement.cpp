#include "world/walking/npc_movement.h"

#include <array>
#include <cstdint>

#include "core/base/random.h"
#include "data/general/general_data.h"
#include "world/events/npc_use.h"
#include "world/map/edges.h"
#include "world/map/walls.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

Point target_of(const NPCInst& npc) {
    return target_tile(npc_position(npc), {npc.xgo, npc.ygo});
}

// The tile that each instance stands on or walks to, kept at hand through a tick. The instances are
// also chained by a hash of their tile, so that a crowd in which every NPC tries a step in every
// tick need not compare all 300 tiles for each step.
//
// The chain is only as true as its last `note_target`: whatever moves an instance or changes where
// it walks to during `move_npcs` must note that instance again before the next one looks for its
// way, or a later NPC walks into it or is stopped by a tile that is free. An instance's own stale
// entry does no harm while it decides, since `meets_other_npc` passes over the instance itself.
struct TargetTiles {
    static constexpr int bucket_count = 512;
    static constexpr int none = -1;

    std::array<Point, npc_inst_count> tile;
    std::array<int, bucket_count> first;
    std::array<int, npc_inst_count> next;
    std::array<int, npc_inst_count> previous;
};

int bucket_of(Point tile) {
    const auto mixed = static_cast<std::uint32_t>(tile.x) * 0x9E3779B1u ^
                       static_cast<std::uint32_t>(tile.y) * 0x85EBCA77u;
    return static_cast<int>((mixed >> 16) % TargetTiles::bucket_count);
}

void link(TargetTiles& targets, int instance) {
    int& first = targets.first[bucket_of(targets.tile[instance])];
    targets.previous[instance] = TargetTiles::none;
    targets.next[instance] = first;
    if (first != TargetTiles::none) targets.previous[first] = instance;
    first = instance;
}

void unlink(TargetTiles& targets, int instance) {
    const int next = targets.next[instance];
    const int previous = targets.previous[instance];
    if (next != TargetTiles::none) targets.previous[next] = previous;
    if (previous != TargetTiles::none) {
        targets.next[previous] = next;
    } else {
        targets.first[bucket_of(targets.tile[instance])] = next;
    }
}

void note_target(TargetTiles& targets, int instance) {
    const Point tile = target_of(npc_insts[instance]);
    if (tile == targets.tile[instance]) return;
    unlink(targets, instance);
    targets.tile[instance] = tile;
    link(targets, instance);
}

void note_all_targets(TargetTiles& targets) {
    targets.first.fill(TargetTiles::none);
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        targets.tile[instance] = target_of(npc_insts[instance]);
        link(targets, instance);
    }
}

Direction random_direction() {
    return to_direction(random_below(direction_count));
}

void start_step(NPCInst& npc, Direction direction) {
    npc.direction = direction;
    npc_walker(npc).start_walk(direction);
}

void wander(NPCInst& npc) {
    const bool beside_leader = within_touch(npc_position(npc), leader_position());
    if (random_chance(beside_leader ? 5 : 25)) start_step(npc, random_direction());
}

// `towards_zero` is up or left. On a wrapping map the way may lead across the edge.
Direction direction_along_axis(int from, int to, int extent, Direction towards_zero) {
    if (from == to) return random_direction();
    const std::int64_t distance = std::int64_t{to} - from;
    const bool across_edge = map_wraps() && (distance > extent / 2 || distance < -extent / 2);
    return (distance < 0) != across_edge ? towards_zero : opposite(towards_zero);
}

Direction direction_to_leader(const NPCInst& npc) {
    random_fraction();  // decides nothing, but a game that seeds the generator counts on the draw
    const Point extent = map_extent();
    return random_chance(50) ? direction_along_axis(npc.y, cat_y[0], extent.y, Direction::up)
                             : direction_along_axis(npc.x, cat_x[0], extent.x, Direction::left);
}

void decide_next_step(NPCInst& npc) {
    const NPCDef& definition = definition_of(npc);
    if (definition.speed < 1 && definition.movement != NpcMovement::walk_in_place) return;
    switch (definition.movement) {
        case NpcMovement::stand_still: break;
        case NpcMovement::wander: wander(npc); break;
        case NpcMovement::pace:
        case NpcMovement::turn_right:
        case NpcMovement::turn_left:
        case NpcMovement::turn_randomly: start_step(npc, npc.direction); break;
        case NpcMovement::chase: start_step(npc, direction_to_leader(npc)); break;
        case NpcMovement::avoid: start_step(npc, opposite(direction_to_leader(npc))); break;
        case NpcMovement::walk_in_place:
            if (is_first_phase()) advance_walk_frame(npc.walk_frame);
            break;
    }
}

void npc_bumped(NPCInst& npc) {
    switch (definition_of(npc).movement) {
        case NpcMovement::pace: npc.direction = opposite(npc.direction); break;
        case NpcMovement::turn_right: npc.direction = turned_right(npc.direction); break;
        case NpcMovement::turn_left: npc.direction = turned_left(npc.direction); break;
        case NpcMovement::turn_randomly: npc.direction = random_direction(); break;
        default: break;
    }
}

bool meets_wall(Walker walker) {
    return !is_suspended(Suspend::npc_walls) &&
           check_walls(tile_of(walker.position()), walker.step()) != walker.step();
}

bool meets_other_npc(int instance, const TargetTiles& targets) {
    if (is_suspended(Suspend::obstruction)) return false;
    const Point target = target_of(npc_insts[instance]);
    for (int other = targets.first[bucket_of(target)]; other != TargetTiles::none;
         other = targets.next[other]) {
        if (targets.tile[other] == target && other != instance && is_shown(npc_insts[other])) {
            return true;
        }
    }
    return false;
}

// An NPC that the leader is in the way of waits, and turns only once in each round of its frames.
void give_way_to_leader(NPCInst& npc) {
    if (is_suspended(Suspend::obstruction) || !blocks_party(definition_of(npc)) ||
        !same_tile_target(npc_walker(npc), leader_walker())) {
        return;
    }
    npc_walker(npc).stop();
    if (npc.walk_frame == walk_frame_count - 1 && is_first_phase()) npc_bumped(npc);
}

void walk(int instance, const TargetTiles& targets) {
    NPCInst& npc = npc_insts[instance];
    const Walker walker = npc_walker(npc);
    if (walker.begins_step()) {
        if (meets_wall(walker) || meets_other_npc(instance, targets)) {
            walker.stop();
            npc_bumped(npc);
            return;
        }
        give_way_to_leader(npc);
    }
    const int speed = definition_of(npc).speed;
    if (speed < 1) walker.stop();
    walker.advance(speed);
    if (apply_map_edges(walker)) npc_bumped(npc);
}

void step_npc(int instance, TargetTiles& targets) {
    NPCInst& npc = npc_insts[instance];
    if (is_first_phase()) advance_walk_frame(npc.walk_frame);
    walk(instance, targets);
    note_target(targets, instance);
    if (definition_of(npc).activation == NpcActivation::touch && !is_box_shown() &&
        within_touch(npc_position(npc), leader_position())) {
        use_npc(instance, NpcUseMode::touch);
    }
}

void carry_with_leader(NPCInst& vehicle) {
    if (is_beside_vehicle()) return;
    npc_walker(vehicle).put_at(leader_position());
    vehicle.direction = wrapped(cat_dir[0]);
    vehicle.walk_frame = hero_walk_frame[0];
}

}  // namespace

void move_npcs() {
    TargetTiles targets;
    note_all_targets(targets);
    const bool may_start_steps = !is_suspended(Suspend::npcs);
    for (int instance = 0; instance < npc_inst_count; ++instance) {
        NPCInst& npc = npc_insts[instance];
        if (!is_shown(npc)) continue;
        if (is_ridden_npc(instance)) {
            carry_with_leader(npc);
            note_target(targets, instance);
            continue;
        }
        const Walker walker = npc_walker(npc);
        if (may_start_steps && instance != box_npc && !walker.is_moving()) decide_next_step(npc);
        if (walker.is_moving()) step_npc(instance, targets);
    }
}

}  // namespace keldrave
