// The time played so far. It lives in the general data, and so in every saved game.
#pragma once

#include <string>

namespace keldrave {

// Every loop that counts as play calls this once a frame. It adds one second at most.
void tick_play_clock();

// "1 day 5 minutes ", in the game's own words. Parts below 1 are left out.
std::string play_time_text(int days, int hours, int minutes);

}  // namespace keldrave
