// Hero definitions: what a hero is like on joining and how it grows (the ".dt0" lump).
#pragma once

#include <array>
#include <string>

#include "core/base/geometry.h"
#include "core/base/path.h"
#include "data/combat/combat_bits.h"
#include "data/combat/stats.h"

namespace keldrave {

class BinaryFile;

constexpr int hero_record_words = 318;
constexpr int max_hero_name_length = 16;
constexpr int spell_list_count = 4;
constexpr int spells_per_list = 24;

// A record may hold other values; such a list is never opened.
enum class SpellListType { mp, level_mp, random };

struct HeroSpell {
    int attack = 0;           // attack + 1, 0 for none
    int learn_condition = 0;  // level + 1 at which it is learned; 0 when an item teaches it
};

// Tags that follow the hero by themselves. 0 and 1 name no tag.
struct HeroTags {
    int have = 0;
    int alive = 0;
    int leader = 0;
    int in_active_party = 0;
};

struct HeroDef {
    std::string name;
    int battle_picture = 0;
    int battle_palette = 0;
    int walk_picture = 0;
    int walk_palette = 0;
    int default_level = 0;   // negative: the average level of the active party
    int default_weapon = 0;  // the item's own number, without + 1
    StatValues stat_base{};  // at level 0
    StatValues stat_top{};   // at level 99
    std::array<std::array<HeroSpell, spells_per_list>, spell_list_count> spells{};
    CombatBits bits;
    std::array<std::string, spell_list_count> list_names;  // a list without a name is not offered
    std::array<SpellListType, spell_list_count> list_types{};
    HeroTags tags;
    int max_name_length = 0;             // on the naming screen; 0 stands for 16
    std::array<Point, 2> hand_points{};  // where the weapon is held in the two frames of a strike
};

Path hero_file();

// A hero that the game does not have is logged and comes back empty.
HeroDef load_hero_data(int hero);

// On any file of hero records.
HeroDef DeSerHeroDef(const Path& file, int hero);
void SerHeroDef(const Path& file, const HeroDef& definition, int hero);

// Stats at the file's position: two sets interleaved, as a hero record has them, or one set alone.
void read_stat_pairs(BinaryFile& file, StatValues& stat_base, StatValues& stat_top);
void write_stat_pairs(BinaryFile& file, const StatValues& stat_base, const StatValues& stat_top);
StatValues read_stat_words(BinaryFile& file);
void write_stat_words(BinaryFile& file, const StatValues& stats);

}  // namespace keldrave
