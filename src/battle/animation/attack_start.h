// Turning the attack that has come up into a script.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Makes this the attack being performed. Its script is written by the next `start_attack`.
void begin_attack(BattleState& battle, CombatantId attacker, int attack);

// Settles the targets and the number of hits of `current_attack`, if there is one, and writes its
// script. An attack whose targets or whose item have gone is dropped at no cost.
void start_attack(BattleState& battle);

}  // namespace keldrave
