/*
 * Checks the two ways an inventory is laid out in words: a packed form with captions, and plain
 * pairs of item and count. Both leave out the item of an empty slot, although the slot keeps it in
 * memory.
 */
#include "data/save/inventory_forms.h"

#include <gmock/gmock.h>

namespace keldrave::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(InventoryForms, ThePackedFormCutsCaptionsAndLeavesItsSpareWords) {
    Inventory inventory;
    inventory[0] = {true, 0, 5, "Thirteen long"};
    inventory[1] = {false, 9, 9, "Stale"};
    std::array<int, packed_inventory_words> buffer{};
    buffer.fill(-7);
    SerInventoryOld(inventory, buffer);

    const auto run = [&](int first, int count) { return std::span(buffer).subspan(first, count); };
    // A slot packs as count * 256 + item + 1, here 5 * 256 + 1 = 1281. The second slot is unused,
    // so its item 9 becomes 0.
    EXPECT_THAT(run(0, 5), ElementsAre(1, -7, -7, 1281, 0));
    EXPECT_THAT(run(201, 38), Each(-7));
    // Captions take 12 words each from word 239. The first is cut before its "g", and the blank
    // belongs to the next slot, whose "Stale" is not written.
    EXPECT_THAT(run(249, 3), ElementsAre('o', 'n', ' '));
    EXPECT_THAT(run(2614, 2), ElementsAre(0, -7));
}

TEST(InventoryForms, EmptySlotsKeepTheirItemButNeverSaveIt) {
    Inventory inventory;
    // A count of 0 or below makes a slot empty.
    DeSerInventory(std::span(inventory).first(3), std::array{7, 0, 8, -3, 9, 2});
    EXPECT_THAT(inventory[0], FieldsAre(false, 7, 0, testing::_));
    EXPECT_THAT(inventory[1], FieldsAre(false, 8, 0, testing::_));
    EXPECT_THAT(inventory[2], FieldsAre(true, 9, 2, testing::_));

    inventory[2].caption = "Potion";
    clear_inventory(inventory);
    EXPECT_THAT(inventory[2], FieldsAre(false, 9, 2, "           "));
    std::array<int, 6> pairs{};
    SerInventory(std::span(inventory).first(3), pairs);
    EXPECT_THAT(pairs, ElementsAre(-1, 0, -1, 0, -1, 0));
}

}  // namespace
}  // namespace keldrave::test
