// One tick of the player's input to the top menu.
#pragma once

#include <optional>

#include "party/world_services.h"

namespace keldrave {

// Moves the cursor, closes the menu or acts on the item chosen, which may run a whole screen.
// Returns the text box to show, if the choice calls for one.
std::optional<int> handle_top_menu(const WorldServices& world);

}  // namespace keldrave
