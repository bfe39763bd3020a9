// The shapes of the party's tables. The party owns the live ones; a saved game holds copies.
#pragma once

#include <array>
#include <string>

#include "data/combat/combat_bits.h"
#include "data/combat/stats.h"
#include "data/party/heroes.h"

namespace keldrave {

// An index into the tables. The first four slots are the active party, the rest the reserve.
using PartySlot = int;
constexpr int party_size = 41;
constexpr int active_party_size = 4;

// The tables of an empty slot keep whatever they last held.
template <typename Entry>
using PartyTable = std::array<Entry, party_size>;

constexpr int equipment_slot_count = 5;
constexpr int weapon_slot = 0;
using Equipment = std::array<int, equipment_slot_count>;  // item + 1, 0 for none

using SpellList = std::array<int, spells_per_list>;  // attack + 1, 0 for none
using SpellLists = std::array<SpellList, spell_list_count>;

constexpr int spell_level_count = 8;
using LevelMp = std::array<int, spell_level_count>;  // charges left

// Each entry is an attack + 1, a spell list as -(list + 1), the item command, or 0 for none.
constexpr int battle_menu_size = 6;
constexpr int battle_menu_items = -10;
using BattleMenu = std::array<int, battle_menu_size>;

struct Experience {
    int gathered = 0;  // since the last level
    int needed = 0;    // for the next level, counted from the last

    bool operator==(const Experience&) const = default;
};

using Roster = PartyTable<int>;  // hero + 1, 0 for an empty slot
using PartyStats = PartyTable<StatBlock>;
using HeroNames = PartyTable<std::string>;
using PartyEquipment = PartyTable<Equipment>;
using PartySpellLists = PartyTable<SpellLists>;
using PartyLevelMp = PartyTable<LevelMp>;
using PartyBattleMenus = PartyTable<BattleMenu>;
using PartyExperience = PartyTable<Experience>;
using PartyHeroBits = PartyTable<CombatBits>;
using PartyLockBits = std::array<int, 4>;  // one bit for each slot, 16 to an int

// Gives a party slot's stats the pictures, palettes and default weapon of a definition.
void take_looks_and_default_weapon(StatBlock& stats, const HeroDef& hero);

}  // namespace keldrave
