// The battlefield: every sprite from back to front, and the damage texts over them.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// The damage texts rise and age as they are drawn.
void draw_battle_sprites(BattleState& battle);

// A debug aid: switches to drawing from the packed pictures, or back. It outlasts the battle.
void toggle_packed_drawing();

// Back to the usual pictures, as a run of the program starts with.
void stop_packed_drawing();

}  // namespace keldrave
