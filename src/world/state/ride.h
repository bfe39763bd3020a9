// The vehicle that the party is riding, boarding or leaving.
#pragma once

#include <optional>

#include "core/base/geometry.h"
#include "data/map/vehicles.h"

namespace keldrave {

extern VehicleState vehicle_state;

// Where the party is walking to as it leaves a vehicle, in map pixels. A saved game does not hold
// it.
extern std::optional<Point> walk_off_target;

// Whether the party is riding a vehicle with that option.
bool rides_with(VehicleOption option);

// Whether the party is walking onto a vehicle or off it, so that the two are apart.
bool is_beside_vehicle();

// Whether that NPC instance is the vehicle being ridden.
bool is_ridden_npc(int instance);

}  // namespace keldrave
