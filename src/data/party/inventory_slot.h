// The shape of the inventory. The party owns the live one; a saved game holds a copy.
#pragma once

#include <array>
#include <string>

namespace keldrave {

constexpr int inventory_size = 198;
constexpr int inventory_caption_length = 11;

// An emptied slot keeps its item and its count.
struct InventSlot {
    bool used = false;
    int item = 0;  // the item's own number, without + 1
    int count = 0;
    std::string caption = std::string(inventory_caption_length, ' ');

    bool operator==(const InventSlot&) const = default;
};

using Inventory = std::array<InventSlot, inventory_size>;

// Marks every slot empty and blanks its caption.
void clear_inventory(Inventory& slots);

}  // namespace keldrave
