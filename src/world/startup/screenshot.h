// The screenshot key.
#pragma once

namespace keldrave {

// Saves the visible page beside the game, under the lowest number that is free.
void take_screenshot();

}  // namespace keldrave
