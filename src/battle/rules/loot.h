// What the party takes from enemies: by stealing, at their deaths, and in the end for the victory.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

constexpr int max_exp_reward = 1'000'000;

// For a hit of `battle.attack` that has landed. Returns whether an item was stolen.
bool try_steal(BattleState& battle, CombatantId attacker, CombatantId target);

// Adds a fallen enemy's gold, experience and dropped item to what a victory will bring.
void collect_rewards(BattleState& battle, const EnemyData& enemy);

// Pays the gold and the experience, with the levels that follow; `exp_reward` becomes one hero's
// share. The found items are handed over as the victory display tells of them.
void pay_rewards(BattleState& battle);

// Current HP and MP, which are all that outlasts a battle.
void write_back_battle_stats(const BattleState& battle);

}  // namespace keldrave
