// The pieces of an attack's damage that are the same in battle and outside it. The battle's hit
// rules call them in a fixed order, which their file sets out step by step.
#pragma once

#include <optional>
#include <span>

#include "data/combat/attacks.h"

namespace keldrave {

// What the damage starts from. `current` holds the attacker's stats; one that it lacks counts as 0.
int attack_value(BaseStat base, std::span<const int> current, int maximum_hp);

// Adds the attack's extra percentage and random spread, divides the damage into `shares` if the
// attack says so, and raises it to 1 unless it may be zero.
int vary_damage(const AttackData& attack, int damage, int shares);

// What the two percentage types take from a stat with these values; none for the other types.
std::optional<int> percentage_damage(const AttackData& attack, double current, double maximum);

// An attack on HP may be marked as going to MP instead.
int stat_hit_by(const AttackData& attack, int target_stat);

}  // namespace keldrave
