// Commands on the stats and the looks of the hero in a party slot.
#pragma once

#include <array>
#include <cstdint>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/color/palettes.h"
#include "data/general/general_data.h"
#include "party/walking_pictures.h"

namespace keldrave::commands {

// Row 0 has the current values and row 1 the maximum ones.
inline int& nearest_stat(int slot, int stat, int row) {
    StatRow& values = party_stats[nearest_party_slot(slot)].row(clamp(row, 0, 1));
    return values[clamp(stat, 0, numbered_stat_count - 1)];
}

inline int hero_stat(int slot, int stat, int row) {
    return nearest_stat(slot, stat, row);
}

inline void set_hero_stat(int slot, int stat, int value, int row) {
    nearest_stat(slot, stat, row) = value;
}

// One of the two ways in which a hero is seen.
struct Looks {
    HeroValue picture;
    HeroValue palette;
    Gen last_picture;
};

// Type 0 is in battle and type 1 on the map.
constexpr Looks looks_of_type(int type) {
    if (type <= 0) {
        return {HeroValue::battle_picture, HeroValue::battle_palette, Gen::last_hero_picture};
    }
    return {HeroValue::walk_picture, HeroValue::walk_palette, Gen::last_walkabout_picture};
}

inline int hero_picture(int slot, int type) {
    return party_stats[nearest_party_slot(slot)][looks_of_type(type).picture];
}

inline int hero_palette(int slot, int type) {
    return party_stats[nearest_party_slot(slot)][looks_of_type(type).palette];
}

inline void change_looks(int slot, HeroValue which, int value) {
    if (!is_party_slot(slot)) return;
    party_stats[slot][which] = value;
    if (is_active_slot(slot)) reload_party_sprites();
}

inline void set_hero_picture(int slot, int picture, int type) {
    const Looks looks = looks_of_type(type);
    change_looks(slot, looks.picture, clamp(picture, 0, gen[looks.last_picture]));
}

inline void set_hero_palette(int slot, int palette, int type) {
    change_looks(slot, looks_of_type(type).palette,
                 clamp(palette, sprite_default_palette, INT16_MAX));
}

constexpr std::array stat_commands = {
    entry<CommandId::hero_stat, hero_stat>,
    entry<CommandId::set_hero_stat, set_hero_stat>,
    entry<CommandId::hero_picture, hero_picture>,
    entry<CommandId::hero_palette, hero_palette>,
    entry<CommandId::set_hero_picture, set_hero_picture>,
    entry<CommandId::set_hero_palette, set_hero_palette>,
};

}  // namespace keldrave::commands
