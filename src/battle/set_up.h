// From a formation and the party to a battle that is ready for its first tick.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Takes a new state. It starts the formation's music, and fills the two storage pages with the
// backdrop and the packed pictures.
void set_up_battle(BattleState& battle, int formation);

}  // namespace keldrave
