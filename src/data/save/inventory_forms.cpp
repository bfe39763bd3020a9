/*
 * Converts the inventory to and from the words of a save slot, in a packed form and a pair form.
 * The packed form's first word announces that the pair form is there too, so whoever writes the
 * one must write the other as well.
 */
#include "data/save/inventory_forms.h"

#include <cstddef>
#include <string>

#include "data/encoding/record_fields.h"

namespace keldrave {
namespace {

constexpr int first_stack_word = 3;
constexpr int first_caption_word = 239;
constexpr int caption_words = 12;

// Three of item 4 become 3 << 8 | 5, which is 773. Only a byte of each is kept, so a count of 300
// comes out as 44.
int packed_stack(const InventSlot& slot) {
    return slot.used ? (slot.count & 0xFF) << 8 | ((slot.item + 1) & 0xFF) : 0;
}

}  // namespace

void SerInventoryOld(const Inventory& slots, std::span<int, packed_inventory_words> buffer) {
    buffer[0] = pair_form_present;
    for (int i = 0; i < inventory_size; ++i) buffer[first_stack_word + i] = packed_stack(slots[i]);

    RecordFields captions(buffer.subspan(first_caption_word), RecordFields::Way::write);
    for (const InventSlot& slot : slots) {
        // An unused slot is written with a blank caption, whatever it still holds.
        std::string caption = slot.used ? slot.caption : InventSlot{}.caption;
        captions.padded_text(caption, caption_words);
    }
}

void DeSerInventoryOld(Inventory& slots, std::span<const int, packed_inventory_words> buffer) {
    for (int i = 0; i < inventory_size; ++i) {
        const int stack = buffer[first_stack_word + i];
        slots[i].count = stack >> 8 & 0xFF;
        slots[i].item = (stack & 0xFF) - 1;
        // A low byte of 0 gives item -1, which marks the slot as unused. The caption stays as it
        // was.
        slots[i].used = slots[i].item >= 0;
    }
}

void SerInventory(std::span<const InventSlot> slots, std::span<int> buffer) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        buffer[2 * i] = slots[i].used ? slots[i].item : -1;
        buffer[2 * i + 1] = slots[i].used ? slots[i].count : 0;
    }
}

void DeSerInventory(std::span<InventSlot> slots, std::span<const int> buffer) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int count = buffer[2 * i + 1];
        slots[i].item = buffer[2 * i];
        // The count decides, not the item: the pair 4 and 0 gives an unused slot that still names
        // item 4.
        slots[i].used = count > 0;
        slots[i].count = slots[i].used ? count : 0;
    }
}

}  // namespace keldrave
