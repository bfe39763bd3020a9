// Attack records. The first 40 words of one lie in the ".dt6" lump and the rest in "attack.bin".
//
// Nothing is checked on loading: a field of an enumerated type may hold a value without a name, and
// stats, attacks and items may be numbers that do not exist.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/base/path.h"

namespace keldrave {

constexpr int attack_record_words = 40;  // in ".dt6"
constexpr int attack_name_word = 24;
constexpr int attack_name_gap = 1;  // an unused word between the length and the characters
constexpr int max_attack_name_length = 10;

enum class FrameCycle { forward, backward, back_and_forth, random };

enum class TargetClass {
    foes,
    allies,
    self,
    everyone,
    allies_with_dead,
    allies_but_self,
    last_damager,
    all_damagers,
    previous_targets,
    remembered_targets,
    dead_allies,
};

enum class TargetSetting {
    one,
    all,
    one_or_all,  // the player may spread it; automatic aim does so at random
    random,      // the player has no choice; automatic aim goes by the preference
    first,
};

enum class TargetPreference {
    by_attacker,  // `first` for a hero, `random` for an enemy
    first,
    closest,
    farthest,
    random,
    weakest,
    strongest,
    weakest_percent,
    strongest_percent,
};

enum class DamageType {
    normal,
    light,
    heavy,
    without_defence,
    none,
    percent_of_maximum,
    percent_of_current,
};

// How much of the target's dodge is set against the attacker's aim.
enum class AimType {
    quarter_dodge,
    half_dodge,
    full_dodge,
    no_dodge,
    magic,  // magic against will instead
};

// What the damage starts from.
enum class BaseStat {
    attack,
    magic,
    current_hp,
    lost_hp,
    random,
    hundred,
    first_stat,  // this value + n stands for stat n, up to `last_stat` in battle
    last_stat = 17,
    last_damage_dealt,
    last_damage_taken,
    last_damage_of_target,
};

enum class AttackerAnimation {
    strike,
    cast,  // steps forward like `strike`
    dash_in,
    spin,
    jump,  // leaves the screen
    land,  // comes down on the target
    none,
    standing_cast,
    teleport,
};

enum class AnimationPattern {
    normal,
    projectile,
    reverse_projectile,
    drop,
    ring,
    wave,
    scatter,
    sequential_projectile,
    meteor,
    drive_by,
    none,
};

// Bits 0..63 are words 20..23 of the record, and bits 64..79 are word 65.
enum class AttackFlag {
    heals = 0,
    divided_among_targets = 1,
    drains = 2,
    never_mirrored = 3,
    steals = 4,
    no_extra_hits = 49,
    erases_rewards = 50,
    only_shows_damage = 51,
    remembers_target = 52,
    forgets_targets = 53,
    aims_automatically = 54,
    shows_name = 55,
    no_damage_text = 56,
    resets_stat_first = 57,
    may_exceed_maximum = 58,
    usable_outside_battle = 59,
    hits_mp = 60,  // instead of HP
    no_spread = 61,
    damage_may_be_zero = 62,
    party_runs = 63,
    blocked_by_mute = 64,
    percent_is_damage = 69,  // the percentage types give an amount, not the stat's new value
    disabled_when_unaffordable = 70,
    chains_only_after_hit = 71,
    cancels_target_attack = 76,
    cannot_be_cancelled = 77,
    never_spawns_enemies = 78,
};

// Runs of bits, each named by its first.
enum class AttackFlagRun {
    element = 5,                // by element
    bonus_against_type = 13,    // by enemy type
    fails_against_strong = 21,  // by element
    fails_against_type = 29,    // by enemy type
    cannot_target_enemy = 37,   // by formation slot
    cannot_target_hero = 45,    // by active party slot
    fails_against_status = 65,  // poison, regen, stun, mute
    cures_status = 72,          // likewise
};

enum class AttackEvent { never, used, hit, missed, killed };

struct AttackTagRule {
    int tag = 0;  // turned on, or off when negative
    AttackEvent event = AttackEvent::never;
    int condition = 0;  // a tag that must be on, or off when negative; 0 for none
};

struct ItemCost {
    int item = 0;   // item + 1, 0 for none
    int count = 0;  // negative: that many are given
};

struct AttackData {
    std::string name;
    std::string description;
    int picture = 0;
    int palette = 0;
    FrameCycle frame_cycle{};
    AttackerAnimation attacker_animation{};
    AnimationPattern pattern{};
    int sound = 0;  // sound effect + 1

    TargetClass target_class{};
    TargetSetting target_setting{};
    TargetPreference target_preference{};
    int preference_stat = 0;  // stat + 1 that the preference compares; 0 for `target_stat`

    DamageType damage_type{};
    AimType aim_type{};
    BaseStat base_stat{};
    int target_stat = 0;
    int defence_stat = 0;  // stat + 1; 0 for the usual one
    int extra_percent = 0;
    int hits = 0;
    int delay = 0;  // ticks

    int mp_cost = 0;
    int hp_cost = 0;
    int money_cost = 0;
    std::array<ItemCost, 3> item_costs{};

    int chained_attack = 0;  // attack + 1
    int chain_chance = 0;    // percent

    std::string caption;
    bool has_caption = false;  // its stored length is not 0; a negative one gives an empty box
    int caption_ticks = 0;     // 0: until the attack ends; negative: no caption
    int caption_extra_ticks = 0;

    std::array<AttackTagRule, 2> tag_rules{};
    std::array<int, 5> flag_words{};

    bool has(AttackFlag flag) const;
    bool has(AttackFlagRun run, int index) const;
    void set(AttackFlag flag, bool on = true);
};

Path attack_file();
Path attack_extension_file();

// An attack that the lumps do not hold comes back empty.
AttackData load_attack_data(int attack);

// Words that AttackData does not name keep their stored values.
void save_attack_data(AttackData data, int attack);

// For work on many records of lumps held in memory: how the two loaders above lay out a record,
// and their way between its words and an AttackData.
struct AttackRecordWords {
    int buffer = 0;            // both parts and the word behind them
    int loaded_extension = 0;  // of "attack.bin", as the game stores them; may be 0
    int saved_extension = 0;   // at least the current size
};
AttackRecordWords attack_record_layout();
AttackData decode_attack(std::span<int> words);
void encode_attack(AttackData data, std::span<int> words);

}  // namespace keldrave
