/*
 * Empties slots by assigning fresh ones that carry over only the item and count.
 */
#include "data/party/inventory_slot.h"

namespace keldrave {

void clear_inventory(Inventory& slots) {
    for (InventSlot& slot : slots) slot = {.item = slot.item, .count = slot.count};
}

}  // namespace keldrave
