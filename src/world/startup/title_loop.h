// The round of title screen, load screen, play and reset, for as long as a game stays open.
#pragma once

namespace keldrave {

// Returns when the player leaves the game, or it has no screen to come back to.
void run_title_loop();

}  // namespace keldrave
