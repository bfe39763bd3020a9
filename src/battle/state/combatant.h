// One of the four heroes or eight enemies of a battle. An empty place is a combatant without HP.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "core/base/geometry.h"
#include "data/combat/enemies.h"
#include "data/combat/stats.h"

namespace keldrave {

// 0..3 are the heroes of those party slots, and 4..11 the enemies of formation slots 0..7.
using CombatantId = int;
constexpr int combatant_count = 12;
constexpr std::array<CombatantId, 4> hero_ids{0, 1, 2, 3};
constexpr std::array<CombatantId, 8> enemy_ids{4, 5, 6, 7, 8, 9, 10, 11};
constexpr CombatantId first_enemy = enemy_ids.front();

constexpr bool is_hero(CombatantId id) {
    return id < first_enemy;
}

constexpr bool is_enemy(CombatantId id) {
    return !is_hero(id);
}

using CombatantSet = std::bitset<combatant_count>;
using TargetList = std::vector<CombatantId>;

// In number order.
TargetList list_of(CombatantSet set);

// A status is a stat that rests at this maximum. Attacks put it in force by moving it away.
constexpr int status_maximum = 1000;
constexpr std::array<Stat, 4> statuses{Stat::poison, Stat::regen, Stat::stun, Stat::mute};

struct BattleStats {
    EnumArray<Stat, int, battle_stat_count> current{};
    EnumArray<Stat, int, battle_stat_count> maximum{};

    // Poison and regen act only below their maximum, stun and mute on either side of it.
    bool has_status(Stat status) const;
    void cure(Stat status) { current[status] = maximum[status]; }
};

// A number or a word that rises from a combatant for a moment.
struct DamageText {
    static constexpr int usual_color = 15;  // both are master-palette indices
    static constexpr int drain_color = 12;

    std::string text;
    int ticks = 0;
    Point position;
    int color = usual_color;
};

// What attacks can refer back to, for their targets and for their damage.
struct TargetMemory {
    std::optional<CombatantId> last_damager;
    CombatantSet damagers;
    CombatantSet targeted;  // by its own latest attack
    CombatantSet remembered;
    int last_damage_taken = 0;
    int last_damage_dealt = 0;
};

constexpr int full_ready_meter = 1000;

struct Combatant {
    std::string name;
    BattleStats stats;
    CombatBits bits;
    EnemyData record;  // empty for a hero; stealing and spawning change this copy

    int ready_meter = 0;
    bool ready_flag = false;  // the meter is full and no attack has been chosen yet
    int poison_accumulator = 0;
    int regen_accumulator = 0;

    std::optional<int> queued_attack;
    int attack_delay = 0;            // ticks before it may start
    CombatantSet keep_dead_targets;  // these stay in its target list even while dead
    std::optional<int> item_used;    // the inventory slot that the attack takes one from
    std::optional<int> spell_level;  // the level-MP counter that it takes a charge from

    bool last_hit_landed = false;
    TargetMemory memory;
    DamageText damage_text;

    int hp() const { return stats.current[Stat::hp]; }

    // HP that a game or a script has made negative are neither of these until the first hit.
    bool is_alive() const { return hp() > 0; }
    bool is_dead() const { return hp() == 0; }

    // Below a fifth of its HP.
    bool is_weak() const { return hp() < stats.maximum[Stat::hp] / 5.0; }

    // False for every hero, whose bits mean other things.
    bool has(EnemyFlag flag) const { return record.bits.has(flag); }

    void use_up_turn();
    void drop_attack();
};

}  // namespace keldrave
