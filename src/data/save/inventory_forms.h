// The two forms in which a save slot holds the inventory.
#pragma once

#include <span>

#include "data/party/inventory_slot.h"

namespace keldrave {

// The packed form has one word for each slot, with the count in its high byte and the item + 1 in
// its low byte, and then the captions, which are not read back. Spare words are left alone.
constexpr int packed_inventory_words = 2639;

// The values of its first word.
constexpr int packed_form_only = 0;
constexpr int pair_form_present = 1;

void SerInventoryOld(const Inventory& slots, std::span<int, packed_inventory_words> buffer);
void DeSerInventoryOld(Inventory& slots, std::span<const int, packed_inventory_words> buffer);

// The pair form has the item and the count, or -1 and 0. `buffer` must have two words a slot.
void SerInventory(std::span<const InventSlot> slots, std::span<int> buffer);
void DeSerInventory(std::span<InventSlot> slots, std::span<const int> buffer);

}  // namespace keldrave
