/*
 * Keeps the party's gold and its stacks of items. Adding and removing walk the slots from the
 * lowest up and hand the remaining count from one stack to the next until it is used up. A slot is
 * empty when `used` is false, whatever its item and count still say, so readers must test that
 * first. Captions are stored in the slots, and code that changes a stack must refresh them.
 */
#include "party/rules/inventory.h"

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/video/font.h"
#include "data/party/items.h"
#include "data/text/names.h"

namespace keldrave {

Inventory inventory;
int gold = 0;

namespace {

constexpr int max_stack_size = 99;

constexpr int count_digits = 2;

bool holds_item(const InventSlot& stack, int item_plus_1) {
    // The test for > 0 keeps 0, which names no item, from matching a stack whose item is -1.
    return stack.used && item_plus_1 > 0 && stack.item == item_plus_1 - 1;
}

std::string caption_of(const InventSlot& stack) {
    if (!stack.used) return InventSlot().caption;
    const std::string count = int_str(stack.count);
    // Takes the last two characters of the number's text, so int_str must give at least two even
    // for a single digit; with fewer, substr would throw.
    return pad_string(read_item_name(stack.item), max_item_name_length) +
           std::string(times_symbol) + count.substr(count.size() - count_digits);
}

// Returns how many found no room.
int put_on_stack(int slot, int count) {
    InventSlot& stack = inventory[slot];
    // A stack of 95 takes 4 of 7 and hands back 3. One that already holds more than 99 has
    // negative room, and is left as it is.
    const int added = smaller(count, saturating_sub(max_stack_size, stack.count));
    if (added <= 0) return count;
    stack.count += added;
    update_inventory_caption(slot);
    return count - added;
}

// Returns how many were lacking.
int take_from_stack(int slot, int count) {
    InventSlot& stack = inventory[slot];
    if (count >= stack.count) {
        empty_inventory_slot(slot);
        // The count can still be read here, because emptying a slot clears only `used` and renews
        // the caption. Taking 5 from a stack of 3 leaves 2 lacking.
        return saturating_sub(count, stack.count);
    }
    stack.count -= count;
    update_inventory_caption(slot);
    return 0;
}

}  // namespace

void add_gold(int amount) {
    // The sum saturates before it is clamped, so a huge amount ends at the limit instead of
    // wrapping round.
    gold = clamp(saturating_add(gold, amount), 0, max_gold);
}

void spend_gold(int price) {
    gold = saturating_sub(gold, price);
}

void add_items(int item_plus_1, int count) {
    if (item_plus_1 <= 0) return;
    for (int slot = 0; slot < inventory_size && count > 0; ++slot) {
        if (holds_item(inventory[slot], item_plus_1)) count = put_on_stack(slot, count);
    }
    // Begins only once the existing stacks are full. In an otherwise empty inventory, 120 of an
    // item become stacks of 99 and 21.
    for (int slot = 0; slot < inventory_size && count > 0; ++slot) {
        if (inventory[slot].used) continue;
        inventory[slot] = {.used = true, .item = item_plus_1 - 1};
        count = put_on_stack(slot, count);
    }
}

int remove_items(int item_plus_1, int count) {
    for (int slot = 0; slot < inventory_size && count > 0; ++slot) {
        if (holds_item(inventory[slot], item_plus_1)) count = take_from_stack(slot, count);
    }
    // A negative request takes nothing and is lacking nothing.
    return larger(count, 0);
}

int count_item_held(int item_plus_1) {
    int total = 0;
    for (const InventSlot& stack : inventory) {
        if (holds_item(stack, item_plus_1)) total = saturating_add(total, stack.count);
    }
    return total;
}

bool take_one_from_slot(int slot) {
    InventSlot& stack = inventory[slot];
    // Saturates because a script may have left any count at all; one that is already 0 or less
    // frees the slot too.
    stack.count = saturating_sub(stack.count, 1);
    if (stack.count <= 0) stack.used = false;
    update_inventory_caption(slot);
    return !stack.used;
}

void empty_inventory_slot(int slot) {
    inventory[slot].used = false;
    update_inventory_caption(slot);
}

void update_inventory_caption(int slot) {
    inventory[slot].caption = caption_of(inventory[slot]);
}

void update_all_inventory_captions() {
    for (InventSlot& stack : inventory) stack.caption = caption_of(stack);
}

}  // namespace keldrave
