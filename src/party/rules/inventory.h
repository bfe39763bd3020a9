// What the party carries: its money and its items, in stacks of up to 99.
//
// As in the game's records, an item is named here by its number + 1, and 0 names none.
#pragma once

#include "data/party/inventory_slot.h"

namespace keldrave {

constexpr int max_gold = 2'000'000'000;

extern Inventory inventory;
extern int gold;

// The amount may be negative. Leaves `gold` within 0..max_gold.
void add_gold(int amount);

// Takes exactly the price, even from a sum that a script has put outside that range.
void spend_gold(int price);

// Tops up the item's stacks, then fills empty slots. What does not fit is lost.
void add_items(int item_plus_1, int count);

// Takes from the lowest slots first. Returns how many were lacking.
int remove_items(int item_plus_1, int count);

int count_item_held(int item_plus_1);

// The slot must be in use. Returns whether that emptied it.
bool take_one_from_slot(int slot);

// Throws the whole stack away.
void empty_inventory_slot(int slot);

// A caption is the name in 8 characters, a marker and the count in 2.
void update_inventory_caption(int slot);
void update_all_inventory_captions();

}  // namespace keldrave
