// The screen on which the player sorts, discards and uses the party's items.
#pragma once

#include <optional>

namespace keldrave {

// Returns the text box to show when the player has used an item that has one.
std::optional<int> item_menu();

}  // namespace keldrave
