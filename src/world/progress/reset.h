// Wiping the state of play: between two play-throughs, and more thoroughly between two games.
#pragma once

namespace keldrave {

// Leaves the hero bits, the plot timers, the last 16 tags and the map's tiles as they are.
void reset_game_state();

// Fades the music out and stops it, then fades the screen to black.
void fade_out_of_play();

// With the starting money and no items. No hero joins.
void place_party_at_start();

// Leaves every table and cache as the program's start finds it, so that nothing of one game can
// show in the next. It needs no game to be open.
void forget_game();

}  // namespace keldrave
