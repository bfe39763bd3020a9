// Who is in the party: 41 slots held in parallel tables, of which the first four walk and fight.
//
// Throughout the party's code a `PartySlot` argument must name a slot, unless a comment says that
// any number will do. What the tables hold may have come from a script or a save, and may be
// anything.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/party/party_tables.h"

namespace keldrave {

extern Roster party;
extern PartyStats party_stats;
extern HeroNames hero_names;
extern PartyEquipment equipment;
extern PartySpellLists spell_lists;
extern PartyLevelMp level_mp;
extern PartyBattleMenus battle_menu;
extern PartyExperience experience;
extern PartyHeroBits hero_bits;
extern PartyLockBits party_lock_bits;

constexpr PartySlot last_active_slot = active_party_size - 1;
constexpr PartySlot first_reserve_slot = active_party_size;
constexpr PartySlot last_party_slot = party_size - 1;

constexpr bool is_active_slot(PartySlot slot) {
    return slot < active_party_size;
}

// Empties the tables for a new game. `hero_bits` is left as it is.
void clear_party();

// False for a number that is no slot.
bool holds_hero(PartySlot slot);

// The number of the hero's definition; -1 for an empty slot.
int hero_in_slot(PartySlot slot);

// The party screens never move a locked hero between the active party and the reserve.
bool is_slot_locked(PartySlot slot);
void set_slot_locked(PartySlot slot, bool locked);

// What find_party_slot can look for besides a hero + 1.
constexpr int empty_slot = 0;
constexpr int any_hero = -1;

// The first match from `first` to `last`, which may be the lower of the two.
std::optional<PartySlot> find_party_slot(int hero_plus_1, PartySlot first = 0,
                                         PartySlot last = last_party_slot);

std::optional<PartySlot> first_empty_active_slot();

// The first match on one round of the active slots, in steps of -1 or 1. `first` may lie a step
// outside them.
std::optional<PartySlot> search_active_slots(PartySlot first, int step,
                                             const std::function<bool(PartySlot)>& matches);

int count_party_range(PartySlot first, PartySlot last);
int count_active_heroes();

// The active slots that hold a hero, in order. Walker k is the hero in the k-th of them.
std::vector<PartySlot> active_hero_slots();

// Counted from 0, which is the leader. Any number will do.
std::optional<PartySlot> nth_active_hero_slot(int n);

// The n that gives this hero's slot. Takes the hero's own number, without + 1.
std::optional<int> rank_in_active_party(int hero);

// Of the active heroes, rounded; 0 when there are none.
StatBlock average_party_stats();
int average_party_level();

// Also true of an empty active party. A hero without any maximum HP never falls.
bool party_all_dead();

}  // namespace keldrave
