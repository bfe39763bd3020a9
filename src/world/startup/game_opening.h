// From a chosen game to one that is ready to play: unpacked, read and upgraded.
#pragma once

namespace keldrave {

// Opens `game_file`, and leaves the screen faded out.
void open_chosen_game();

// Sets `game_base` and the window's title.
void read_archinym();

// Warns of a data format that is too old or too new, and waits for a key.
void check_game_version(int version);

}  // namespace keldrave
