// The eleven ways in which an attack's sprites travel to its targets.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Writes the whole script of `battle.attack` against the attacker's targets, of which there must be
// at least one. A pattern that does not exist writes nothing.
void emit_attack_script(const BattleState& battle, CombatantId attacker, int hits);

}  // namespace keldrave
