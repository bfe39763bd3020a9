// The way from the map into a battle and back.
#pragma once

namespace keldrave {

enum class BattleCause { random, text_box, script };

// Returns when the battle is over and the map has been entered again.
void fight_battle(int formation, BattleCause cause);

// Fights the random battle that is due, if one is, or starts the map's script for it.
void check_random_battle();

}  // namespace keldrave
