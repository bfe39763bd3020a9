// The world as menus, shops and script commands reach it.
#pragma once

#include "party/world_services.h"

namespace keldrave {

const WorldServices& world_services();

// The mini-map screen of the current map.
void show_minimap();

// Runs the shop, and loads the walking pictures again afterwards. Any number will do.
void visit_shop(int shop);

// Opens it with its sound, as the player's key does.
void open_main_menu();

}  // namespace keldrave
