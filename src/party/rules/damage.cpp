/*
 * Works out parts of an attack's damage from its data and the numbers passed in, without touching
 * the party. attack_value gives a starting figure and vary_damage turns a figure into the damage
 * for one target. percentage_damage instead derives the damage from the target's own stat, and
 * returns nothing when the attack is of another type.
 */
#include "party/rules/damage.h"

#include "core/base/numbers.h"
#include "core/base/random.h"
#include "data/combat/spread.h"
#include "data/combat/stats.h"

namespace keldrave {

int attack_value(BaseStat base, std::span<const int> current, int maximum_hp) {
    // The bases from `first_stat` on stand for the stats in order, so the difference is the stat's
    // index.
    if (base >= BaseStat::first_stat) {
        return entry_or(current, to_int(base) - to_int(BaseStat::first_stat));
    }
    // These cases index `current` unchecked, so it must reach as far as the stats named here.
    switch (base) {
        case BaseStat::magic: return current[to_int(Stat::magic)];
        case BaseStat::current_hp: return current[to_int(Stat::hp)];
        case BaseStat::lost_hp: return saturating_sub(maximum_hp, current[to_int(Stat::hp)]);
        case BaseStat::random: return random_below(999);
        case BaseStat::hundred: return 100;
        default: return current[to_int(Stat::attack)];
    }
}

int vary_damage(const AttackData& attack, int damage, int shares) {
    constexpr int spread_percent = 20;

    // The order matters, as each step rounds. 50 damage with 50 extra percent becomes 75; without
    // spread, three shares then make it 25 each.
    damage = round_half_even(damage + damage / 100.0 * attack.extra_percent);
    if (!attack.has(AttackFlag::no_spread)) damage = damage_spread(damage, spread_percent);
    if (attack.has(AttackFlag::divided_among_targets)) {
        damage = round_half_even(static_cast<double>(damage) / larger(shares, 1));
    }
    // Comes after the division, so that a small share still hurts: 2 damage among 5 targets rounds
    // to 0 and is raised to 1.
    return attack.has(AttackFlag::damage_may_be_zero) ? damage : larger(damage, 1);
}

std::optional<int> percentage_damage(const AttackData& attack, double current, double maximum) {
    // With the flag, the percentage is the damage itself; without it, it is what the stat is left
    // with. For a maximum of 200, a current value of 150 and -50 extra percent, percent_of_maximum
    // gives 100 damage with the flag. Without it the result is 50, which leaves 100, half the
    // maximum.
    const bool is_amount = attack.has(AttackFlag::percent_is_damage);
    if (attack.damage_type == DamageType::percent_of_maximum) {
        const double extra = maximum * attack.extra_percent / 100;
        return round_half_even(is_amount ? maximum + extra : current - maximum - extra);
    }
    if (attack.damage_type == DamageType::percent_of_current) {
        const double extra = current * attack.extra_percent / 100;
        return round_half_even(is_amount ? current + extra : -extra);
    }
    return std::nullopt;
}

int stat_hit_by(const AttackData& attack, int target_stat) {
    const bool moved_to_mp = attack.has(AttackFlag::hits_mp) && target_stat == to_int(Stat::hp);
    return moved_to_mp ? to_int(Stat::mp) : target_stat;
}

}  // namespace keldrave
