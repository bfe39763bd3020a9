// The player aiming the attack that was picked from a hero's menu.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Acts on this tick's controls for the `menu_hero`. Confirming the targets uses up the hero's turn;
// cancelling, or an attack that can reach nobody, leads back to the menu.
void battle_targeting(BattleState& battle, CombatantId hero);

}  // namespace keldrave
