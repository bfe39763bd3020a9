/*
 * Tests which heroes an attack can reach outside battle and works out what it does to their stats.
 * outside_battle_cure passes each target through is_valid_target and on to
 * apply_outside_battle_attack, which loads the attack and leaves the sums to change_stat. There
 * everything is a damage to be subtracted, a cure being a negative one, and the result is then
 * brought within the stat's bounds. The searches for a target use the same test, so they stop only
 * at heroes whom the attack would reach.
 */
#include "party/rules/outside_battle.h"

#include <cstdint>
#include <span>

#include "core/base/numbers.h"
#include "data/combat/attacks.h"
#include "data/general/general_data.h"
#include "party/menu_sounds.h"
#include "party/roster.h"
#include "party/rules/damage.h"

namespace keldrave {
namespace {

int numbered_stat(const StatBlock& source, int stat) {
    return in_range(stat, 0, numbered_stat_count - 1) ? source.current[stat] : 0;
}

// Unlike in battle this is the source's own, and the stat aimed at decides between the two.
int defence_value(const AttackData& attack, const StatBlock& source) {
    // defence_stat is a stat's number plus 1, with 0 for the usual choice. A number beyond the
    // numbered stats gives a defence of 0 instead of a read past the table.
    if (attack.defence_stat != 0) return numbered_stat(source, attack.defence_stat - 1);
    return source.current[attack.target_stat == to_int(Stat::magic) ? Stat::will : Stat::defence];
}

// An attack of 50 against a defence of 20 gives 38 when light, 45 when heavy, 50 without defence
// and 40 for the other types.
double attack_less_defence(DamageType type, double attack, double defence) {
    switch (type) {
        case DamageType::light: return attack * 0.8 - defence * 0.1;
        case DamageType::heavy: return attack * 1.3 - defence;
        case DamageType::without_defence: return attack;
        default: return attack - defence * 0.5;
    }
}

// Negative for a cure.
int damage_from_stats(const AttackData& attack, const StatBlock& source, int spread) {
    const int value =
        attack_value(attack.base_stat, std::span(source.current).first(numbered_stat_count),
                     source.maximum[Stat::hp]);
    const int plain = round_half_even(
        attack_less_defence(attack.damage_type, value, defence_value(attack, source)));
    const int damage = vary_damage(attack, plain, spread + 1);
    // Only a positive damage is turned round; one that is already negative would otherwise become
    // harm.
    return attack.has(AttackFlag::heals) && damage > 0 ? -damage : damage;
}

void keep_within_bounds(StatBlock& stats, int stat, const AttackData& attack) {
    int& current = stats.current[stat];
    int& maximum = stats.maximum[stat];
    // The flag decides which side gives way. Without it, 60 of 50 is cut to 50 of 50. With it, a
    // stat after MP becomes 60 of 60, while for the stats up to MP the maximum stays at 50 and the
    // excess remains.
    current = larger(current, 0);
    if (!attack.has(AttackFlag::may_exceed_maximum)) {
        current = smaller(current, maximum);
    } else if (stat > to_int(Stat::mp)) {
        maximum = larger(maximum, current);
    }
}

void change_stat(const AttackData& attack, std::optional<PartySlot> caster, PartySlot target,
                 int spread) {
    // A copy, since the caster may be the target.
    const StatBlock source = caster ? party_stats[*caster] : average_party_stats();
    StatBlock& stats = party_stats[target];
    if (attack.has(AttackFlag::resets_stat_first)) {
        // The source was copied before this, so a caster who is also the target still acts with
        // the stats from before the reset. A percentage, in contrast, is taken from the stat after
        // it.
        stats.current[attack.target_stat] = stats.maximum[attack.target_stat];
    }

    // Whether the attack heals plays no part in a percentage.
    const int stat = stat_hit_by(attack, attack.target_stat);
    const int usual_damage = damage_from_stats(attack, source, spread);
    const int damage =
        percentage_damage(attack, stats.current[stat], stats.maximum[stat]).value_or(usual_damage);
    // A cure of 90 at 30 of 100 arrives here as -90 and makes 120, which keep_within_bounds cuts
    // to 100 unless the attack may exceed the maximum.
    stats.current[stat] = saturating_sub(stats.current[stat], clamp(damage, INT16_MIN, INT16_MAX));

    keep_within_bounds(stats, stat, attack);
    // The caster's own stat is trimmed as well, even when someone else was the target, so an
    // excess there is lost unless the attack has the flag.
    if (caster) keep_within_bounds(party_stats[*caster], stat, attack);
}

std::optional<PartySlot> search_targets(int attack, PartySlot first, int step) {
    return search_active_slots(first, step,
                               [&](PartySlot slot) { return is_valid_target(slot, attack); });
}

}  // namespace

bool is_valid_target(PartySlot slot, int attack) {
    // The number is checked before load_attack_data gets it. The lower limit is no_attack, which
    // therefore passes and is dealt with below.
    if (!holds_hero(slot) || !in_range(attack, no_attack, gen[Gen::last_attack])) return false;
    const bool is_alive = party_stats[slot].current[Stat::hp] != 0;
    if (attack == no_attack) return is_alive;

    const TargetClass target_class = load_attack_data(attack).target_class;
    if (target_class == TargetClass::allies_with_dead) return true;
    // Classes other than the two for the dead are all taken to mean the living.
    return target_class == TargetClass::dead_allies ? !is_alive : is_alive;
}

int count_valid_party_targets(int attack) {
    int count = 0;
    for (const PartySlot slot : active_hero_slots()) {
        if (is_valid_target(slot, attack)) ++count;
    }
    return count;
}

std::optional<PartySlot> first_valid_target(int attack, PartySlot from) {
    return search_targets(attack, from, 1);
}

std::optional<PartySlot> next_valid_target(int attack, std::optional<PartySlot> from, int step) {
    // Starting a step away leaves the present target until last. Without one, a step of 1 begins
    // at slot 0.
    return search_targets(attack, from.value_or(-1) + step, step);
}

bool outside_battle_cure(int attack, std::optional<PartySlot>& target,
                         std::optional<PartySlot> caster, int spread) {
    bool applied = false;
    const auto apply_to = [&](PartySlot slot) {
        if (!is_valid_target(slot, attack)) return;
        apply_outside_battle_attack(caster, slot, attack, spread);
        applied = true;
    };

    if (spread != 0) {
        for (const PartySlot slot : active_hero_slots()) apply_to(slot);
    } else if (target) {
        apply_to(*target);
    }
    // A target who is still valid is found again at once. One who has just been revived no longer
    // suits an attack for the dead, so the next dead hero takes his place, or none if there are no
    // more.
    if (applied) target = first_valid_target(attack, target.value_or(0));
    return applied;
}

void apply_outside_battle_attack(std::optional<PartySlot> caster, PartySlot target, int attack,
                                 int spread) {
    const AttackData data = load_attack_data(attack);
    // Poison and the other statuses end with the battle. Here their numbers would reach the hero's
    // level and pictures.
    if (in_range(data.target_stat, 0, stat_count - 1)) change_stat(data, caster, target, spread);
    // This is outside the condition, so it sounds even when no stat was changed, and once for each
    // target of a spread.
    play_menu_sound(data.sound);
}

}  // namespace keldrave
