// Boarding, riding and leaving a vehicle. The state of the ride is `vehicle_state`.
#pragma once

namespace keldrave {

// Starts the walk to the NPC instance that stands for that vehicle, if the vehicle can be boarded
// from the leader's tile.
void board_vehicle(int number, int instance);

// One tick of the ride: walking on and off, rising, landing, and the use and cancel controls.
void update_vehicle();

// Leaves the vehicle at once, wherever it is. Does nothing on foot.
void dismount_vehicle();

}  // namespace keldrave
