// Games that make one tick as costly as an author can.
#pragma once

#include <string>

namespace keldrave::bench {

// There are more NPCs than tiles on the screen. Either they may overlap, and all walk; or they
// block each other, and all look for a way in every tick.
enum class Crowd { walking, jammed };

// Each writes an archive into the current folder and returns its name.

// Three full layers and overhead tiles, a camera between tiles, 300 NPCs that are all on
// the screen, a full text box and an open menu.
std::string write_worst_map_game(Crowd crowd);

// Four heroes, and in formation 0 eight large enemies who cast a wave without end and without harm.
std::string write_worst_battle_game();

}  // namespace keldrave::bench
