// Attacks, enemies, formations and the sets that random battles draw from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamebuilder/party.h"

namespace keldrave::builder {

enum class StatId {
    unset = none,
    hp,
    mp,
    attack,
    aim,
    defence,
    dodge,
    magic,
    will,
    speed,
    counter,
    focus,
    hits,
    poison,
    regen,
    stun,
    mute
};

enum class Targets {
    foes,
    allies,
    self,
    everyone,
    allies_and_dead,
    other_allies,
    last_attacker,
    all_attackers,
    previous_targets,
    remembered_targets,
    dead_allies
};
enum class Spread { one, all, one_or_all, random_one, first };
enum class Prefer {
    usual,
    first,
    closest,
    farthest,
    random,
    weakest,
    strongest,
    weakest_in_percent,
    strongest_in_percent
};

enum class Damage {
    normal,
    light,
    heavy,
    ignores_defence,
    no_damage,
    percent_of_maximum,
    percent_of_current
};
enum class Aim { normal, poor, bad, never_misses, magic };

// What the damage is computed from.
enum class Power {
    attack,
    magic,
    hp,
    lost_hp,
    random,
    hundred,
    first_stat,
    last_damage_dealt = 18,
    last_damage_taken,
    targets_last_damage_taken
};

constexpr Power power_of_stat(StatId stat) {
    return static_cast<Power>(static_cast<int>(Power::first_stat) + static_cast<int>(stat));
}

enum class Move { strike, cast, dash_in, spin, jump, land, stay, cast_in_place, teleport };
enum class Pattern {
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
    no_animation
};
enum class Frames { forward, backward, to_and_fro, random };

enum class TagEvent { no_event, use, hit, miss, kill };

struct Attack {
    struct TagRule {
        int sets_tag = 0;
        TagEvent on = TagEvent::no_event;
        int needs_tag = 0;
    };

    std::string name;  // at most 10 characters
    std::string description;

    Targets targets = Targets::foes;
    Spread spread = Spread::one;
    Prefer prefer = Prefer::usual;
    StatId preferred_stat = StatId::unset;  // stored only when attack records are made longer
    std::vector<int> spares_enemy_slots;
    std::vector<int> spares_hero_slots;
    bool targets_automatically = false;
    bool remembers_targets = false;
    bool forgets_targets = false;

    Damage damage = Damage::normal;
    Aim aim = Aim::normal;
    Power power = Power::attack;
    StatId defence_stat = StatId::unset;
    StatId target_stat = StatId::hp;
    int extra_percent = 0;
    int hits = 1;
    bool heals = false;
    bool divides_damage = false;
    bool drains = false;
    bool steals = false;
    bool no_extra_hits = false;
    bool no_random_spread = false;
    bool allows_zero = false;
    bool only_shows_damage = false;
    bool resets_stat_first = false;
    bool exceeds_maximum = false;
    bool hits_mp = false;
    bool percent_is_damage = false;

    // Lists of elements or creature types, each 0..7.
    std::vector<int> elements;
    std::vector<int> bonus_against_types;
    std::vector<int> fails_if_strong_to;
    std::vector<int> fails_against_types;

    bool fails_if_poisoned = false;
    bool fails_if_regenerating = false;
    bool fails_if_stunned = false;
    bool fails_if_muted = false;
    bool cures_poison = false;
    bool cures_regen = false;
    bool cures_stun = false;
    bool cures_mute = false;

    bool erases_rewards = false;
    bool party_runs = false;
    bool cancels_attack = false;
    bool cannot_be_cancelled = false;
    bool causes_no_spawning = false;
    std::array<TagRule, 2> tag_rules;

    int mp_cost = 0;
    int hp_cost = 0;
    int money_cost = 0;
    std::vector<ItemCount> item_costs;  // at most 3
    bool usable_outside_battle = false;
    bool blocked_by_mute = false;
    bool greyed_when_unaffordable = false;

    int delay = 0;
    int chains_to = none;
    int chain_chance = 100;
    bool chains_only_on_hit = false;

    int picture = 0;
    int palette = own_palette;
    Frames frames = Frames::forward;
    Move move = Move::strike;
    Pattern pattern = Pattern::normal;
    bool never_mirrored = false;
    bool shows_name = false;
    bool hides_damage = false;
    int sound = none;

    std::string caption;
    int caption_ticks = 0;  // 0 until the attack ends, negative not at all
    int caption_extra_ticks = 0;
};

enum class EnemySize { small, medium, large };
enum class Stealing { nothing = -1, once, repeatedly };

struct Enemy {
    static constexpr int silent = -2;  // as the death sound

    // The rare item is tried when the common one did not come. Chances are in percent.
    struct Loot {
        int item = 0;
        int chance = 0;
        int rare_item = 0;
        int rare_chance = 0;
    };

    std::string name = "Enemy";
    Stats stats = {.hp = 10, .attack = 10, .aim = 100, .speed = 10};

    // At most 5 each. An enemy without attacks never acts.
    std::vector<int> attacks;
    std::vector<int> desperate_attacks;
    std::vector<int> lonely_attacks;

    int gold = 0;
    int experience = 0;
    Loot drops;
    Stealing stealing = Stealing::once;
    Loot stolen;

    Traits traits;
    bool harmed_by_cures = false;
    bool gives_up_without_mp = false;
    bool boss = false;
    bool forbids_running = false;
    bool dies_without_boss = false;
    bool flees_on_death = false;
    bool hidden_from_enemies = false;
    bool hidden_from_heroes = false;

    int spawn_on_death = none;
    int spawn_on_plain_death = none;  // by an attack without an element
    int spawn_when_alone = none;
    int spawn_on_plain_hit = none;
    std::array<int, 8> spawn_on_element = {none, none, none, none, none, none, none, none};
    int spawn_count = 1;

    EnemySize size = EnemySize::small;
    int picture = 0;
    int palette = own_palette;
    int dissolve_style = none;  // by default the game's
    int dissolve_ticks = 0;
    int death_sound = none;  // by default the game's
};

struct Formation {
    struct Slot {
        int enemy = none;
        Xy position = {60, 80};  // pixels
    };

    std::vector<Slot> enemies;  // at most 8
    int backdrop = 0;
    int song = keep_music;
    int extra_backdrops = 0;  // further frames of an animated backdrop
    int backdrop_delay = 0;   // ticks that a frame stays after its first
};

struct FormationSet {
    int rate = 0;                 // taken off a countdown of about 100 at each step
    std::vector<int> formations;  // at most 20
};

}  // namespace keldrave::builder
