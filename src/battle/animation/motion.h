// What the sprites do by themselves in every tick: move on, change frames and vanish.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

void move_battle_sprites(BattleState& battle);

}  // namespace keldrave
