// Doors, and the links that say where they lead.
#pragma once

namespace keldrave {

// Takes the first door that is under the leader or is the `door_to_use`.
void check_doors();

// Goes through the first of the door's links whose conditions hold, if any does.
void follow_door_link(int door);

// For text boxes and scripts. A door that leads nowhere counts as a step towards a battle.
void use_door(int door);

}  // namespace keldrave
