// Combatants falling, and the test that ends the battle.
//
// A death has two steps. The combatant starts to vanish as soon as its HP are gone, but it is
// cleared away, with all that follows from that, only once the attack is over.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Does nothing to a combatant that has HP left.
void start_death(BattleState& battle, CombatantId id);

// How long a dissolve of this combatant takes.
int dissolve_ticks(const BattleState& battle, CombatantId id);

// Kills the enemies that cannot live without a boss, when none is alive.
void kill_bossless(BattleState& battle);

// The same for a formation that has just been loaded, where even an enemy without HP counts.
void kill_bossless_at_start(BattleState& battle);

// Counts the combatant if it no longer keeps the battle going, and clears it away if it is dead.
// Enemies that its death calls in are taken off the count.
void clear_dead_combatant(BattleState& battle, CombatantId id, int& dead_count);

// Both clear away the dead and set `battle_outcome`. The second looks at the heroes too, and a draw
// is a defeat.
void check_enemies_beaten(BattleState& battle);
void check_battle_end(BattleState& battle);

void end_of_attack(BattleState& battle);

}  // namespace keldrave
