// Whom an attack may be aimed at, and whom it goes to when nobody chooses.
#pragma once

#include <cstdint>
#include <optional>

#include "battle/state/battle_state.h"

namespace keldrave {

CombatantSet valid_targets(const BattleState& battle, CombatantId attacker,
                           const AttackData& attack);

int count_valid_targets(CombatantSet valid);

// The target classes that reach the dead, and such an attack in a hero's hands.
bool reaches_the_dead(const AttackData& attack);
bool keeps_dead_targets(CombatantId attacker, const AttackData& attack);

// One of `valid`, by the attack's preference. None only when there are none.
std::optional<CombatantId> pick_target(const BattleState& battle, CombatantSet valid,
                                       CombatantId attacker, const AttackData& attack);

// Replaces the attacker's target list, by the attack's target setting.
void auto_target(BattleState& battle, CombatantId attacker, const AttackData& attack);

// Between the middles of their bottom edges.
std::int64_t target_distance_sq(const BattleSprite& a, const BattleSprite& b);

// The lowest-numbered member from `first` on.
std::optional<CombatantId> first_among(CombatantSet set, CombatantId first = 0);

enum class CursorAxis { horizontal, vertical };

// To the nearest valid combatant in the direction -1 or 1. When there is none, an attack that may
// be spread is spread over all of them.
void move_target_cursor(BattleState& battle, CursorAxis axis, int direction);

}  // namespace keldrave
