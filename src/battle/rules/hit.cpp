#include "battle/rules/hit.h"

#include <cstdint>

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "data/combat/spread.h"
#include "data/general/general_data.h"
#include "data/text/global_texts.h"
#include "party/rules/damage.h"

namespace keldrave {
namespace {

// The attacker and the target may be one and the same.
struct Hit {
    BattleState& battle;
    const AttackData& attack;
    CombatantId attacker_id;
    CombatantId target_id;
    Combatant& attacker;
    Combatant& target;
};

struct Damage {
    int amount = 0;
    bool absorbed = false;
};

void remember_target(const Hit& hit) {
    TargetMemory& memory = hit.attacker.memory;
    memory.targeted.set(hit.target_id);
    if (hit.attack.has(AttackFlag::remembers_target)) memory.remembered.set(hit.target_id);
    if (hit.attack.has(AttackFlag::forgets_targets)) memory.remembered.reset();
}

double evasion_factor(AimType type) {
    switch (type) {
        case AimType::half_dodge: return 0.5;
        case AimType::full_dodge: return 1;
        case AimType::no_dodge: return 0;
        case AimType::magic: return 1.25;
        default: return 0.25;
    }
}

bool misses(const Hit& hit) {
    constexpr int spread_percent = 75;

    const bool by_magic = hit.attack.aim_type == AimType::magic;
    const int aim = hit.attacker.stats.current[by_magic ? Stat::magic : Stat::aim];
    const int evasion =
        round_half_even(hit.target.stats.current[by_magic ? Stat::will : Stat::dodge] *
                        evasion_factor(hit.attack.aim_type));
    const int aim_drawn = random_spread(aim, spread_percent);
    return aim_drawn < random_spread(evasion, spread_percent);
}

bool fails_by_status(const Hit& hit) {
    for (int i = 0; i < std::ssize(statuses); ++i) {
        if (hit.attack.has(AttackFlagRun::fails_against_status, i) &&
            hit.target.stats.has_status(statuses[i])) {
            return true;
        }
    }
    return false;
}

int base_value(const Hit& hit) {
    const BattleStats& stats = hit.attacker.stats;
    const BaseStat base = hit.attack.base_stat;
    if (base <= BaseStat::last_stat) {
        return attack_value(base, stats.current, stats.maximum[Stat::hp]);
    }
    switch (base) {
        case BaseStat::last_damage_dealt: return hit.attacker.memory.last_damage_dealt;
        case BaseStat::last_damage_taken: return hit.attacker.memory.last_damage_taken;
        case BaseStat::last_damage_of_target: return hit.target.memory.last_damage_taken;
        default: return stats.current[Stat::attack];
    }
}

int defence_value(const Hit& hit) {
    const Stat usual = hit.attack.base_stat == BaseStat::magic ? Stat::will : Stat::defence;
    const auto& current = hit.target.stats.current;
    return entry_or(current, hit.attack.defence_stat - 1, current[usual]);
}

// Deliberately in single precision: 1.3f lies just below 1.3, so 15 of it round to 19.
struct DamageFactors {
    float attack;
    float defence;
};

DamageFactors factors_of(DamageType type) {
    switch (type) {
        case DamageType::light: return {0.8F, 0.1F};
        case DamageType::heavy: return {1.3F, 1};
        case DamageType::without_defence: return {1, 0};
        default: return {1, 0.5F};
    }
}

int plain_damage(const Hit& hit) {
    const DamageFactors factors = factors_of(hit.attack.damage_type);
    const double base = base_value(hit);
    const double defence = defence_value(hit);
    return round_half_even(base * factors.attack - defence * factors.defence);
}

// Elements and enemy types take turns, since each of them rounds. None when the attack fails.
std::optional<Damage> weigh_elements(const Hit& hit, int amount) {
    constexpr double strong_factor = 0.12;
    constexpr double type_bonus_factor = 1.8;

    const AttackData& attack = hit.attack;
    const CombatBits& bits = hit.target.bits;
    bool absorbed = false;
    for (int k = 0; k < element_count; ++k) {
        const bool is_strong = bits.has(Affinity::strong, k);
        const bool is_of_type = is_enemy(hit.target_id) && bits.is_enemy_type(k);
        if (attack.has(AttackFlagRun::element, k)) {
            if (bits.has(Affinity::weak, k)) amount = saturating_mul(amount, 2);
            if (is_strong) amount = round_half_even(amount * strong_factor);
            if (bits.has(Affinity::absorbs, k)) absorbed = true;
        }
        if (is_of_type && attack.has(AttackFlagRun::bonus_against_type, k)) {
            amount = round_half_even(amount * type_bonus_factor);
        }
        if (is_strong && attack.has(AttackFlagRun::fails_against_strong, k)) return std::nullopt;
        if (is_of_type && attack.has(AttackFlagRun::fails_against_type, k)) return std::nullopt;
    }
    return Damage{amount, absorbed};
}

// Negative for a cure.
int final_damage(const Hit& hit, Damage damage, int stat) {
    const AttackData& attack = hit.attack;
    const BattleStats& stats = hit.target.stats;
    damage.amount = larger(vary_damage(attack, damage.amount, hit.battle.target_count), 0);

    if (const auto share = percentage_damage(attack, stats.current[stat], stats.maximum[stat])) {
        if (!attack.has(AttackFlag::percent_is_damage)) return *share;
        damage = {.amount = *share, .absorbed = false};
    }
    if (damage.absorbed) return -saturating_abs(damage.amount);
    if (hit.target.bits.has(EnemyFlag::harmed_by_cures)) return saturating_abs(damage.amount);
    return attack.has(AttackFlag::heals) ? -saturating_abs(damage.amount) : damage.amount;
}

int capped_damage(int damage) {
    const int cap = gen[Gen::damage_cap];
    return cap > 0 ? clamp(damage, -cap, cap) : damage;
}

void drain(const Hit& hit, int stat, int damage) {
    if (!hit.attack.has(AttackFlag::no_damage_text)) {
        show_damage_text(hit.battle, hit.attacker_id,
                         damage_amount_text(saturating_sub(0, damage)));
        hit.attacker.damage_text.color = DamageText::drain_color;
    }
    int& gaining = hit.attacker.stats.current[stat];
    gaining = saturating_add(gaining, damage);
}

// A stat that was above its maximum before the hit may stay where it was.
void keep_within_bounds(const AttackData& attack, BattleStats& stats, int stat, int before) {
    int& current = stats.current[stat];
    current = larger(current, 0);
    if (attack.has(AttackFlag::may_exceed_maximum)) return;
    current = smaller(current, larger(stats.maximum[stat], before));
}

void remember_damage(const Hit& hit, int drop) {
    if (drop <= 0) return;
    hit.target.memory.damagers.set(hit.attacker_id);
    hit.target.memory.last_damager = hit.attacker_id;
    hit.target.memory.last_damage_taken = drop;
    hit.attacker.memory.last_damage_dealt = drop;
}

void change_stat(const Hit& hit, int stat, int damage) {
    const AttackData& attack = hit.attack;
    int& value = hit.target.stats.current[stat];
    const int target_before = value;
    const int attacker_before = hit.attacker.stats.current[stat];

    if (!attack.has(AttackFlag::only_shows_damage)) {
        damage = capped_damage(damage);
        value = clamp(saturating_sub(value, damage), INT16_MIN, INT16_MAX);
        if (attack.has(AttackFlag::drains)) drain(hit, stat, damage);
    }
    keep_within_bounds(attack, hit.target.stats, stat, target_before);
    keep_within_bounds(attack, hit.attacker.stats, stat, attacker_before);

    if (!attack.has(AttackFlag::no_damage_text)) {
        hit.target.damage_text.text = damage_amount_text(damage);
    }
    remember_damage(hit, saturating_sub(target_before, value));
}

bool turn_away(const Hit& hit, const GlobalText& word) {
    hit.target.damage_text.text = read_global_string(word);
    return false;
}

// The steps of one hit, in the order that games are balanced on. Those marked * draw random
// numbers, and their draws come in this order too. The pieces that item use outside battle shares
// live in the party's damage rules:
//
//   1. misses*            aim against evasion, two draws, always both
//   2. fails_by_status    a status that the attack fails against
//   3. plain_damage       attack_value* (a draw only for a random base) against defence_value
//   4. reset of the stat  to its maximum, for attacks that ask for it, once plain damage is known
//   5. weigh_elements     weak, strong and absorbing elements, then enemy types, each rounding
//   6. stat_hit_by        HP moved to MP
//   7. final_damage       vary_damage* (extra percent, spread, shared among the targets, at
//                         least 1 unless it may be 0), the percentage types, then the sign
//   8. change_stat        the damage cap, the 16-bit stat, drain, the bounds, the text, the memory
bool try_damage(const Hit& hit) {
    show_damage_text(hit.battle, hit.target_id, "");
    if (misses(hit)) return turn_away(hit, texts::miss);
    if (fails_by_status(hit)) return turn_away(hit, texts::fail);

    const int named_stat = clamp(hit.attack.target_stat, 0, battle_stat_count - 1);
    const int plain = plain_damage(hit);
    if (hit.attack.has(AttackFlag::resets_stat_first)) {
        hit.target.stats.current[named_stat] = hit.target.stats.maximum[named_stat];
    }
    const std::optional<Damage> damage = weigh_elements(hit, plain);
    if (!damage) return turn_away(hit, texts::fail);

    const int stat = stat_hit_by(hit.attack, named_stat);
    change_stat(hit, stat, final_damage(hit, *damage, stat));
    return true;
}

void add_attack_name(const Hit& hit) {
    std::string& text = hit.target.damage_text.text;
    text += (text.empty() ? "" : " ") + hit.attack.name;
}

void cure_statuses(const Hit& hit) {
    for (int i = 0; i < std::ssize(statuses); ++i) {
        if (hit.attack.has(AttackFlagRun::cures_status, i)) hit.target.stats.cure(statuses[i]);
    }
}

}  // namespace

bool apply_attack_hit(BattleState& battle, CombatantId attacker, CombatantId target) {
    const Hit hit{battle,
                  battle.attack,
                  attacker,
                  target,
                  battle.combatants[attacker],
                  battle.combatants[target]};
    remember_target(hit);
    hit.attacker.last_hit_landed = hit.attack.damage_type == DamageType::none || try_damage(hit);
    if (!hit.attacker.last_hit_landed) return false;

    if (hit.attack.has(AttackFlag::shows_name)) add_attack_name(hit);
    cure_statuses(hit);
    return true;
}

std::string damage_amount_text(int damage) {
    return fmt::format("{}{}", damage < 0 ? "+" : "", saturating_abs(damage));
}

}  // namespace keldrave
