/*
 * Finds the door that the leader stands on or that was asked for, picks its first link whose tags
 * allow it, and travels there. The journey places the leader on the destination door before the
 * map is entered, because map entry starts from the head of the trail.
 */
#include "world/events/doors.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/video/palette.h"
#include "data/general/tags.h"
#include "data/map/doors.h"
#include "data/map/map_lumps.h"
#include "world/events/map_entry.h"
#include "world/map/camera.h"
#include "world/map/encounters.h"
#include "world/state/current_map.h"
#include "world/state/play_state.h"
#include "world/state/requests.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

void travel(const DoorLink& link) {
    arrival.after_battle = false;
    // Compared before `current_map` changes. A door within the same map lets the party go on
    // riding.
    arrival.keep_vehicle = link.dest_map == current_map;
    current_map = link.dest_map;
    // The destination's doors are needed now, to look up where the leader will stand.
    LoadDoors(door_file(), doors, current_map);
    set_trail_position(0, position_of(entry_or(doors, link.dest_door).tile()));
    fade_screen_out();
    needf = 2;
    enter_map();
    restart_battle_countdown();
}

}  // namespace

void check_doors() {
    // A vehicle that does not use doors still goes through one that was explicitly requested.
    if (vehicle_state.riding && !rides_with(VehicleOption::uses_doors) && !door_to_use) return;
    for (int door = 0; door < door_count; ++door) {
        if (doors[door].exists() && (doors[door].tile() == leader_tile() || door == door_to_use)) {
            // Cleared before the link is followed, so that the request is spent even if no link
            // applies.
            door_to_use.reset();
            follow_door_link(door);
            return;
        }
    }
}

void follow_door_link(int door) {
    DoorLinks door_links;
    LoadDoorLinks(get_map_lump_name(current_map, MapLump::door_links), door_links);
    const auto link = std::ranges::find_if(door_links, [door](const DoorLink& candidate) {
        return candidate.source == door && check_tag_condition(candidate.tag1, true) &&
               check_tag_condition(candidate.tag2, true);
    });
    if (link != door_links.end()) travel(*link);
}

void use_door(int door) {
    // A negative number makes no request and drops any earlier one, which leaves just the door
    // under the leader.
    door_to_use.reset();
    if (door >= 0) door_to_use = door;
    check_doors();
    count_step_towards_battle();
    update_camera();
}

}  // namespace keldrave
