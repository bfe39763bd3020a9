// What heroes wear. A `place` is an equipment slot 0..4, of which 0 holds the weapon.
//
// A hero's default weapon belongs to the hero: it never comes from or goes to the inventory. None
// of this updates the automatic item tags.
#pragma once

#include <array>
#include <vector>

#include "data/party/items.h"
#include "data/party/party_tables.h"

namespace keldrave {

// The record of what a place holds; an empty one for none.
ItemData load_equipment(int item_plus_1);

// Gives the hero the weapon's picture and attack, and nothing more.
void take_up_weapon(PartySlot slot, const ItemData& weapon);

// Puts the item into an empty place, adds its bonuses and takes it from the inventory.
void equip_item(int item_plus_1, PartySlot slot, int place);

// Whether the default weapon takes the place of a weapon that comes off.
enum class ReEquip : bool { no, yes };

// Takes off the item's full bonuses, even those that a cap had cut, and returns it to the
// inventory.
void unequip_item(PartySlot slot, int place, ReEquip re_equip);

// Exchanges what is worn there for the item.
void change_equipment(int item_plus_1, PartySlot slot, int place);

// A hero who was holding the old default weapon now holds the new one.
void set_default_weapon(PartySlot slot, int item_plus_1);

// For each place, the inventory slots whose items the hero could wear there, in the order in which
// the equip screen lists them.
using EquipChoices = std::array<std::vector<int>, equipment_slot_count>;
EquipChoices equip_choices(PartySlot slot);

// What each stat would gain by wearing the item (0 for none) in place of the present one. No gain
// is above the stat's cap.
StatValues preview_equip_stats(int item_plus_1, PartySlot slot, int place);

// The hero's own bits and those of everything worn.
CombatBits hero_bits_with_equipment(PartySlot slot);

}  // namespace keldrave
