// Map mode: the loop of fixed ticks inside which everything else in a game happens.
#pragma once

namespace keldrave {

// A map must have been entered. Returns when `abort_game` or `game_over` ends the game.
void run_main_loop();

}  // namespace keldrave
