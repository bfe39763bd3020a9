// Enemy records (the ".dt1" lump). Battles and scripts use a working copy of the lump, so that what
// a script changes lasts for one play-through only. Nothing here is cached.
#pragma once

#include <array>
#include <string>

#include "core/base/enum_array.h"
#include "core/base/path.h"
#include "data/combat/combat_bits.h"
#include "data/combat/stats.h"

namespace keldrave {

constexpr int enemy_record_words = 160;

enum class EnemySource { lump, working_copy };

// A record may hold other values.
enum class EnemySize { small, medium, large };

enum class EnemyAttackList { normal, desperation, alone };
using EnemyAttacks = std::array<int, 5>;  // attack + 1, 0 for none

// The rare item has its chance only when the common one was not drawn.
struct EnemyLoot {
    int item = 0;    // the item's own number, without + 1
    int chance = 0;  // percent
    int rare_item = 0;
    int rare_chance = 0;
};

// Enemies that this one calls, each as enemy + 1 with 0 for none.
struct EnemySpawns {
    int on_death = 0;
    int on_plain_death = 0;  // by an attack without an element
    int when_alone = 0;
    std::array<int, 1 + element_count> on_hit{};  // without an element, then by each element
    int count = 0;
};

struct EnemyData {
    std::string name;
    int steals_allowed = 0;  // negative: nothing to steal; 0: once; positive: any number of times
    EnemyLoot stolen;
    int dissolve_style = 0;  // style + 1; 0 for the game's default
    int dissolve_ticks = 0;  // 0 for half the picture's width
    int death_sound = 0;     // sound effect + 1; 0 for the game's default, negative for none
    int picture = 0;
    int palette = 0;
    EnemySize size = EnemySize::small;
    int gold = 0;
    int experience = 0;
    EnemyLoot dropped;
    StatValues stats{};
    CombatBits bits;
    EnemySpawns spawns;
    EnumArray<EnemyAttackList, EnemyAttacks, 3> attacks{};
};

Path enemy_file(EnemySource source);

// An enemy that the file does not hold comes back empty.
EnemyData load_enemy_data(int enemy, EnemySource source);

// Words that EnemyData does not name keep their stored values.
void save_enemy_data(EnemyData data, int enemy, EnemySource source);

// One word of a record of the working copy, as scripts address it.
int read_enemy_word(int enemy, int word);
void write_enemy_word(int enemy, int word, int value);

}  // namespace keldrave
