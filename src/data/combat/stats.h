// The numbers that describe a hero or an enemy, and the block of them that a party slot holds.
#pragma once

#include "core/base/enum_array.h"

namespace keldrave {

enum class Stat {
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
    // Only combatants have these four. In a StatBlock their numbers belong to HeroValue.
    poison,
    regen,
    stun,
    mute,
};

constexpr int stat_count = 12;           // Stat::hp..Stat::hits
constexpr int battle_stat_count = 16;    // with the four statuses
constexpr int numbered_stat_count = 14;  // what scripts and attacks outside battle reach by number
constexpr int stat_row_size = 17;

using StatValues = EnumArray<Stat, int, stat_count>;
using StatRow = EnumArray<Stat, int, stat_row_size>;

// What a StatBlock keeps behind the stats, numbered through both rows.
enum class HeroValue {
    level = stat_count,
    weapon_picture,
    battle_picture,
    battle_palette,
    default_weapon,  // item + 1

    levels_gained = stat_row_size + stat_count,  // by the last award; may be negative
    weapon_palette,
    walk_picture,
    walk_palette,
};

struct StatBlock {
    StatRow current{};
    StatRow maximum{};

    // Row 0 is the current one, as scripts and save files count.
    constexpr StatRow& row(int number) { return number == 0 ? current : maximum; }
    constexpr const StatRow& row(int number) const { return number == 0 ? current : maximum; }

    constexpr int& operator[](HeroValue value) {
        return row(to_int(value) / stat_row_size)[to_int(value) % stat_row_size];
    }
    constexpr int operator[](HeroValue value) const {
        return row(to_int(value) / stat_row_size)[to_int(value) % stat_row_size];
    }

    bool operator==(const StatBlock&) const = default;
};

}  // namespace keldrave
