#include "world/events/vehicles.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/base/numbers.h"
#include "core/input/controls.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "party/roster.h"
#include "script/instances.h"
#include "world/events/services.h"
#include "world/events/text_boxes.h"
#include "world/map/edges.h"
#include "world/map/encounters.h"
#include "world/map/walls.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

constexpr int boarding_speed = 10;

const VehicleData& vehicle = vehicle_state.vehicle;
VehicleTransitions& transitions = vehicle_state.transitions;

bool flies() {
    return vehicle.height != 0;
}

void run_box_or_script(int action, std::string_view kind_text) {
    if (action > 0) load_box_state(action);
    if (action < 0) start_trigger(-action, kind_text);
}

// Positive when the target lies to the left or above. On a wrapping map it is the shorter way.
int distance_to_go(int position, int target, int extent) {
    const std::int64_t direct = std::int64_t{position} - target;
    return map_wraps() ? floor_mod(direct + extent / 2, extent) - extent / 2 : saturate(direct);
}

// Returns whether the hero is there.
bool walk_hero_to(int hero, Point target) {
    const Walker walker = hero_walker(hero);
    const Point extent = map_extent();
    const int reach = larger(hero_speed[hero], normal_walk_speed);
    const auto close_in = [&](int& position, int goal, int size) {
        const int distance = distance_to_go(position, goal, size);
        if (!in_range(distance, 1 - reach, reach - 1)) return sign_of(distance) * tile_size;
        position = goal;
        walker.stop();
        return 0;
    };
    const Step next = {close_in(walker.x, target.x, extent.x),
                       close_in(walker.y, target.y, extent.y)};
    if (walker.xgo == 0) walker.xgo = next.xgo;
    if (walker.ygo == 0) walker.ygo = next.ygo;
    return walker.position() == target;
}

// Returns whether everyone is there.
bool walk_party_to(Point target) {
    bool arrived = true;
    for (int hero = 0; hero < count_active_heroes(); ++hero) {
        if (!walk_hero_to(hero, wrap_or_clamp(target, tile_size))) arrived = false;
    }
    if (arrived) {
        hero_xgo.fill(0);
        hero_ygo.fill(0);
    }
    return arrived;
}

// Returns the boarding action once the party is on board, and 0 until then.
int walk_on() {
    const Walker npc = npc_walker(npc_insts[vehicle_state.npc]);
    if (npc.is_moving() || !walk_party_to(npc.position())) return 0;
    transitions.boarding = false;
    if (flies()) transitions.rising = true;
    hero_speed[0] = decoded_speed(vehicle.speed);
    return vehicle.on_boarding;
}

// In pixels a tick, up and down alike: slow near the flying height.
int climbing_speed(int height) {
    return clamp(round_half_even((static_cast<double>(vehicle.height) - height) / 2), 1, 4);
}

void rise() {
    transitions.rising = false;
    for (int hero = 0; hero < active_party_size; ++hero) {
        int& height = cat_z[trail_point_of(hero)];
        if (height >= vehicle.height) continue;
        height += climbing_speed(height);
        transitions.rising = true;
    }
}

void land() {
    transitions.landing = false;
    for (int hero = 0; hero < active_party_size; ++hero) {
        int& height = cat_z[trail_point_of(hero)];
        if (height <= 0) continue;
        height -= climbing_speed(height);
        transitions.landing = true;
    }
    if (transitions.landing) return;
    set_party_height(0);
    transitions.landing_check_due = true;
}

// It lies outside the map when the party faces the edge of a bounded one.
Point landing_tile() {
    const bool ahead =
        vehicle.has(VehicleOption::steps_off_forward) && vehicle.has(VehicleOption::lands_ahead);
    return ahead ? step_and_wrap(leader_tile(), wrapped(cat_dir[0]), 1, 1) : leader_tile();
}

void check_landing() {
    transitions.landing_check_due = false;
    const Point tile = landing_tile();
    if (!is_on_map(tile) || !vehicle_blocks(vehicle.leaves_onto, pass_byte_at(tile), true)) {
        if (flies()) transitions.rising = true;
        return;
    }
    gather_trail();
    if (vehicle.has(VehicleOption::steps_off_forward)) {
        transitions.walking_off = true;
        walk_off_target = position_of(tile);
    } else {
        transitions.leaving_due = true;
    }
}

void walk_off() {
    if (!walk_off_target) walk_off_target = position_of(leader_tile());
    if (!walk_party_to(*walk_off_target)) return;
    transitions.walking_off = false;
    transitions.leaving_due = true;
}

void step_off_forward() {
    if (vehicle.has(VehicleOption::steps_off_forward) && !vehicle.has(VehicleOption::lands_ahead)) {
        leader_walker().start_walk(wrapped(cat_dir[0]));
    }
}

void end_ride() {
    set_named_tag(vehicle.riding_tag, false);
    hero_speed[0] = decoded_speed(vehicle_state.speed_on_foot);
    vehicle_state = {};
    walk_off_target.reset();
    restart_battle_countdown();
}

// Returns the leaving action.
int leave() {
    const int on_leaving = vehicle.on_leaving;
    step_off_forward();
    npc_walker(npc_insts[vehicle_state.npc]).stop();
    gather_trail();
    end_ride();
    return on_leaving;
}

bool takes_controls() {
    return vehicle_state.riding && !transitions.any() && !is_box_shown() &&
           !is_suspended(Suspend::player) && !leader_walker().is_moving();
}

// Begins to leave if a control says so. Returns the menu or script that they ask for, if any; the
// cancel control has the last word.
int read_vehicle_controls() {
    int request = vehicle_control_nothing;
    for (const auto& [control, action] : {std::pair(Control::use, vehicle.use_control),
                                          std::pair(Control::cancel, vehicle.cancel_control)}) {
        if (!control_pressed(control)) continue;
        if (action == vehicle_control_leave) {
            (flies() ? transitions.landing : transitions.landing_check_due) = true;
        } else if (action > vehicle_control_nothing) {
            request = action;
        }
    }
    return request;
}

}  // namespace

void board_vehicle(int number, int instance) {
    const VehicleData record = load_vehicle(number);
    if (!vehicle_blocks(record.boards_from, pass_byte_at(leader_tile()), true)) return;
    vehicle_state = {.riding = true,
                     .npc = instance,
                     .transitions = {.boarding = true},
                     .speed_on_foot = hero_speed[0],
                     .vehicle = record};
    hero_speed[0] = boarding_speed;
    set_named_tag(record.riding_tag, true);
}

void update_vehicle() {
    int action = 0;
    if (transitions.boarding) action = walk_on();
    if (transitions.rising) rise();
    if (transitions.landing) land();
    if (transitions.landing_check_due) check_landing();
    if (transitions.leaving_due) action = leave();
    if (transitions.walking_off) walk_off();
    const int request = takes_controls() ? read_vehicle_controls() : vehicle_control_nothing;

    // A tick starts one thing at most. A key can be pressed again, so the action comes first.
    if (action != 0) {
        run_box_or_script(action, "vehicle");
    } else if (request == vehicle_control_menu) {
        open_main_menu();
    } else if (request > 0) {
        start_trigger(request, "vehicle");
    }
}

void dismount_vehicle() {
    if (!vehicle_state.riding) return;
    step_off_forward();
    run_box_or_script(vehicle.on_leaving, "dismount");
    end_ride();
    for (int point = 1; point < trail_length; ++point) set_trail_position(point, leader_position());
    // A map entry would bring the party down as well, but a script's dismount has none after it.
    set_party_height(0);
}

}  // namespace keldrave
