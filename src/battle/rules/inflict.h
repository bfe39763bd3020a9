// The moment at which an attack reaches a target: the hit, and all that comes with it.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Applies `battle.attack`, pays for it if this is its first hit, and ends it if no hero is left.
void inflict_attack(BattleState& battle, CombatantId attacker, CombatantId target);

// Sets the rule's tag if it waits for this event and its condition holds. Unlike elsewhere in a
// game, the tags 0 and 1 are ordinary ones here.
void apply_attack_tag(const AttackTagRule& rule, AttackEvent event);

}  // namespace keldrave
