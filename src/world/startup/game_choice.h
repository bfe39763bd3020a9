// Which game is played: one that is named, or one that the player picks in the browser.
#pragma once

#include <string_view>

#include "core/base/path.h"

namespace keldrave {

// An archive or a folder of lumps, as an absolute path that ends in its own name.
extern Path game_file;

// The game is a folder, which is played in place.
extern bool folder_mode;

// It came from an argument or from the program's own name, so the program ends with it.
extern bool game_named;

// Sets the three above and `save_file`, and for a folder `work_dir`. False when the player leaves
// the browser.
bool choose_game();

// A file beside the game: its name with `ending` in place of its extension.
Path beside_game(std::string_view ending);

}  // namespace keldrave
