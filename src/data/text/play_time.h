// A time of play in the game's own words.
#pragma once

#include <string>

namespace keldrave {

// "1 day 5 minutes ". Parts below 1 are left out.
std::string play_time_text(int days, int hours, int minutes);

}  // namespace keldrave
