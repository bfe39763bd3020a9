// Playing an attack's script, and what follows its end.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Plays this tick's part of the script of `current_attack`, if there is one. When the script ends,
// the dead are cleared away and the attack may chain to another.
void play_attack_script(BattleState& battle);

}  // namespace keldrave
