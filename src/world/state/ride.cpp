/*
 * Answers questions about the party's vehicle; while nothing is ridden, rides_with() and
 * is_ridden_npc() are false whatever vehicle or NPC the state still names.
 */
#include "world/state/ride.h"

namespace keldrave {

VehicleState vehicle_state;
std::optional<Point> walk_off_target;

bool rides_with(VehicleOption option) {
    return vehicle_state.riding && vehicle_state.vehicle.has(option);
}

bool is_beside_vehicle() {
    const VehicleTransitions& transitions = vehicle_state.transitions;
    return transitions.boarding || transitions.leaving_due || transitions.walking_off;
}

bool is_ridden_npc(int instance) {
    return vehicle_state.riding && vehicle_state.npc == instance;
}

}  // namespace keldrave
