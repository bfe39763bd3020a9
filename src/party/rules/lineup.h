// Heroes entering the party, changing places in it and leaving it. Heroes are named by number + 1.
#pragma once

#include "data/party/items.h"
#include "data/party/party_tables.h"

namespace keldrave {

// As a level: the one in the hero's definition, or else the average of the active party.
constexpr int default_join_level = -1;

// Shops and scripts put no hero into the slots after this one.
constexpr PartySlot last_recruiting_slot = 37;

// What the hero would join with. `weapon` is the definition's default one. The stats know no caps.
int joining_level(const HeroDef& hero, int level = default_join_level);
StatValues joining_stats(const HeroDef& hero, const ItemData& weapon, int level);

// Overwrites the slot with the hero as the definition has it. This is join_hero (see screens/)
// without the naming screen.
void fill_party_slot(int hero_plus_1, PartySlot slot, int level = default_join_level);

// Exchanges all that the two slots hold. Like the four below, it reloads the walking pictures.
void swap_party_slots(PartySlot a, PartySlot b);

// Moves the party's first hero into the first empty active slot.
void refill_active_party();

// The last hero of the party stays. An active party left empty is refilled.
void remove_hero(int hero_plus_1);

// Both do nothing when the hero is not in the party or there is no room. Locks do not hinder them.
void move_hero_to_active_party(int hero_plus_1);
void move_hero_to_reserve(int hero_plus_1);

void set_hero_locked(int hero_plus_1, bool locked);

}  // namespace keldrave
