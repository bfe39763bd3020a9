// How the upgrade tells the player and the log what it is doing.
#pragma once

#include <string_view>

namespace keldrave {

// Logs and shows one line. The first of a run comes after a heading.
void upgrade_log(std::string_view message);

// Shows the line below the last one. A full screen is cleared and starts again at the top.
void upgrade_screen_line(std::string_view message);

// The heading and the screen line last for the whole run; this starts a new run's.
void forget_upgrade_progress();

}  // namespace keldrave
