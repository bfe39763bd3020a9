// The end of a battle that was won: gold and experience, levels, new spells and found items, each
// on show until a key is pressed.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Starts the victory song, pays the rewards and begins the display.
void start_victory(BattleState& battle);

// One tick of the display. A stage with nothing to tell takes just that one.
void victory_display(BattleState& battle);

}  // namespace keldrave
