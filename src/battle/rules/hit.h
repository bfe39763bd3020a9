// What one hit does to one target: whether it lands, and the damage.
//
// The balance of existing games hangs on the order of the steps here, on where they round, and on
// which of them draw random numbers.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Applies `battle.attack` and shows its text. False when it missed or failed.
bool apply_attack_hit(BattleState& battle, CombatantId attacker, CombatantId target);

// The amount as it is shown: "12" for damage and "+12" for a cure.
std::string damage_amount_text(int damage);

}  // namespace keldrave
