/*
 * Checks adding, removing and using up items in the inventory, and the limits on gold. Stacks hold
 * at most 99, and the functions keep each changed slot's caption in step with its count. put()
 * fills slots directly, without a caption, so that a test can choose where the stacks lie.
 */
#include "party/rules/inventory.h"

#include <climits>

#include <gtest/gtest.h>

#include "support/open_game.h"

namespace keldrave::test {
namespace {

// As the inventory names them.
constexpr int potion = 2;
constexpr int feather = 3;

class Inventories : public testing::Test {
protected:
    Inventories() {
        GameBuilder game;
        game.item(potion - 1).name = "Potion";
        game.item(feather - 1).name = "Feathers";
        open_game(game);
    }

    static void put(int slot, int item, int count) { inventory[slot] = {true, item - 1, count}; }
};

TEST_F(Inventories, NewStacksHold99AndGetCaptions) {
    add_items(potion, 150);
    add_items(feather, 1);
    // The name is padded to 8 characters and the count to 2. The octal escape ends after three
    // digits, so the 99 behind it is plain text.
    EXPECT_EQ(inventory[0].caption, "Potion  \00199");
    EXPECT_EQ(inventory[1].caption, "Potion  \00151");
    EXPECT_EQ(inventory[2].caption, "Feathers\001 1");
    EXPECT_FALSE(inventory[3].used);
    EXPECT_EQ(count_item_held(potion), 150);
}

TEST_F(Inventories, StacksAreToppedUpBeforeEmptySlotsAreUsed) {
    put(3, potion, 97);
    put(4, potion, 99);
    put(9, potion, 98);
    // Slot 3 takes 2 and slot 9 takes 1, past the full slot 4. The last 2 go to the first empty
    // slot.
    add_items(potion, 5);
    EXPECT_EQ(inventory[3].count, 99);
    EXPECT_EQ(inventory[9].count, 99);
    EXPECT_EQ(inventory[0].count, 2);
}

TEST_F(Inventories, WhatDoesNotFitIsLost) {
    add_items(potion, INT_MAX);
    add_items(feather, 1);
    // 198 slots full of potions leave no room for a feather.
    EXPECT_EQ(count_item_held(potion), 198 * 99);
    EXPECT_EQ(count_item_held(feather), 0);
}

TEST_F(Inventories, NoItemAndNoCountAddNothing) {
    add_items(0, 1);
    // The lowest int must be refused before 1 is subtracted from it, which would overflow.
    add_items(INT_MIN, 1);
    add_items(potion, -3);
    EXPECT_EQ(inventory, Inventory());
}

TEST_F(Inventories, RemovalStartsAtTheLowestSlotAndReportsTheShortfall) {
    put(2, potion, 20);
    put(9, potion, 20);
    // Slot 2 gives its 20 and slot 9 the other 10. The result is the number that could not be
    // removed.
    EXPECT_EQ(remove_items(potion, 30), 0);
    EXPECT_FALSE(inventory[2].used);
    EXPECT_EQ(inventory[9].caption, "Potion  \00110");
    EXPECT_EQ(count_item_held(potion), 10);

    EXPECT_EQ(remove_items(potion, 14), 4);
    // An emptied slot gets a blank caption of full width: 8 + 1 + 2 characters.
    EXPECT_EQ(inventory[9].caption, std::string(11, ' '));
}

TEST_F(Inventories, TakingTheLastOneEmptiesTheSlot) {
    put(5, potion, 2);
    // The result tells whether the slot is empty now.
    EXPECT_FALSE(take_one_from_slot(5));
    EXPECT_EQ(inventory[5].caption, "Potion  \001 1");
    EXPECT_TRUE(take_one_from_slot(5));
    EXPECT_EQ(count_item_held(potion), 0);
}

TEST(Gold, StaysWithinItsBounds) {
    gold = 1'999'999'999;
    // The plain sum would not fit in an int, so the bound must hold without overflow.
    add_gold(INT_MAX);
    EXPECT_EQ(gold, 2'000'000'000);
    add_gold(INT_MIN);
    EXPECT_EQ(gold, 0);
}

}  // namespace
}  // namespace keldrave::test
