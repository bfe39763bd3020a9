// Enemies entering the battle: from the formation, or called by another enemy into an empty slot.
#pragma once

#include <optional>

#include "battle/state/battle_state.h"

namespace keldrave {

// Brings in the enemy that the formation names for slot 0..7, if any. It takes over the slot's
// ready meter.
void load_enemy_slot(BattleState& battle, int slot);

// The highest empty one.
std::optional<int> free_formation_slot(const FormationData& formation);

// These two fill the lowest empty slots, every time. The first goes by the attack's elements.
void spawn_on_hit(BattleState& battle, CombatantId enemy);
void spawn_when_alone(BattleState& battle, CombatantId enemy);

// Fills the highest empty slots, once only. Returns how many enemies came.
int spawn_on_death(BattleState& battle, CombatantId enemy);

}  // namespace keldrave
