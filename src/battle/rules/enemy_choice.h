// How an enemy whose meter is full decides what to do.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// How many the list holds.
int has_enemy_attacks(const EnemyData& enemy, EnemyAttackList list);

// Queues and aims an attack for `choosing_enemy`, if there is one, and ends its choice. An enemy
// that finds nothing to do keeps its full meter, and so is asked again.
void enemy_choose_attack(BattleState& battle);

}  // namespace keldrave
