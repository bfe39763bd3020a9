// Time passing between attacks: ready meters fill, delays run down and statuses act or wear off.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// One tick for every combatant, unless the game has its meters wait for an open menu.
void tick_ready_meters(BattleState& battle);

// Shows the amount and takes it from the combatant's HP. A negative one heals.
void apply_status_damage(BattleState& battle, CombatantId id, int amount);

}  // namespace keldrave
