/*
 * Drives the item screen by keys, from the row of commands at the top through the grid of three
 * columns to the choice of a hero. Enter picks an item up, and Enter on the same item again uses
 * it. Using one may open the target window, teach a spell or end the screen with the number of a
 * text box. The tests read the inventory, the heroes' stats, the colours and the sounds to see
 * what each key did.
 */
#include "party/screens/item_screen.h"

#include "core/input/controls.h"
#include "party/screen_test.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using builder::ItemUse;
using testing::ElementsAre;

class ItemScreen : public ScreenTest {
protected:
    enum { potion = 1, rock, key, letter, scroll, feather };
    enum { cure = 1, blaze, revive };

    ItemScreen() {
        builder::Attack healing{.targets = builder::Targets::allies,
                                .spread = builder::Spread::one_or_all,
                                .damage = builder::Damage::ignores_defence,
                                .heals = true,
                                .no_random_spread = true};
        game.attack(cure) = healing;  // By the party's attack of 20.
        healing.targets = builder::Targets::dead_allies;
        game.attack(revive) = healing;
        game.attack(blaze).name = "Blaze";
        // No level teaches Blaze, so Bob can learn it only from the scroll. The other heroes have
        // no entry for it.
        game.hero(bob).spell_lists[0] = {.name = "Magic", .spells = {{blaze, builder::none}}};

        constexpr ItemUse consumed = ItemUse::consumed;
        game.item(potion) = {.name = "Potion",
                             .description = "Heals a bit",
                             .use = consumed,
                             .outside_attack = cure};
        game.item(rock) = {.name = "Rock"};
        game.item(key) = {.name = "Key", .use = ItemUse::cannot_discard};
        game.item(letter) = {.name = "Letter", .use = consumed, .text_box = 7};
        game.item(scroll) = {.name = "Scroll", .use = consumed, .teaches = blaze};
        game.item(feather) = {.name = "Feather", .use = consumed, .outside_attack = revive};
    }

    // Two of each item, where -1 leaves a slot empty.
    void open_with_items(const std::vector<int>& items) {
        open_with_party({ann, -1, bob, cy});
        for (int slot = 0; slot < std::ssize(items); ++slot) {
            if (items[slot] >= 0) inventory[slot] = {.used = true, .item = items[slot], .count = 2};
        }
        // The slots were written directly, so their captions have to be brought up to date before
        // the screen shows them.
        update_all_inventory_captions();
        run([&] { text_box = item_menu(); });
    }

    static std::vector<int> first_items(int count) {
        std::vector<int> items;
        for (int i = 0; i < count; ++i) items.push_back(inventory[i].used ? inventory[i].item : -1);
        return items;
    }

    std::optional<int> text_box;
};

TEST_F(ItemScreen, ColoursTellWhatCanBeDoneWithAnItem) {
    open_with_items({potion, rock, key});
    EXPECT_EQ(position_of("AUTOSORT"), (Point{116, 12}));
    EXPECT_EQ(position_of("Key"), (Point{212, 20}));
    EXPECT_EQ(ui_color_of("Potion"), 1);
    EXPECT_EQ(ui_color_of("Rock"), 2);
    EXPECT_EQ(ui_color_of("Key"), 5);

    tap(Key::down);
    player->save_picture("items");
    EXPECT_EQ(ui_color_of("Potion"), 13);
    EXPECT_EQ(ui_color_at(80, 20), 8);
    EXPECT_EQ(position_of("Heals a bit"), (Point{117, 176}));
    // Left from the first column wraps round to the third.
    tap(Key::left);
    EXPECT_EQ(ui_color_of("Key"), 16);
    tap({Key::left, Key::enter});
    EXPECT_THAT(ui_color_of("Rock"), blinks(3));

    tap({Key::escape, Key::escape});
    EXPECT_TRUE(player->finished());
    // The cancel that closed the screen must not be seen by what runs after it.
    EXPECT_FALSE(control_pressed(Control::cancel));
    EXPECT_EQ(sounds(), "+...+xx");
}

TEST_F(ItemScreen, TheGridScrollsToItsLastRowAndNoFurther) {
    open_with_items({rock});
    tap({Key::down, Key::enter});
    // The cursor is now on row 19, the last one that fits below the commands. The next step
    // scrolls them away.
    tap(Key::down, 19);
    EXPECT_SHOWN("DONE");
    tap(Key::down);
    EXPECT_EQ(position_of("Rock"), (Point{20, 12}));
    tap(Key::down, 45);
    sounds();
    // The cursor is already on row 65, so Down is silent. Left wraps to the third column, which is
    // slot 65 * 3 + 2 = 197.
    tap({Key::down, Key::left, Key::enter});
    EXPECT_EQ(sounds(), ".+");
    EXPECT_FALSE(inventory[0].used);
    EXPECT_EQ(inventory[197].item, rock);
    // The window shows 21 rows, so 20 steps up reach its top line without scrolling.
    tap(Key::up, 20);
    EXPECT_EQ(ui_color_at(290, 12), 8);
}

TEST_F(ItemScreen, AutosortPacksAndThenBringsUsableItemsForward) {
    open_with_items({rock, -1, key, potion, -1, letter});
    tap({Key::right, Key::enter});
    // Usable items come first, and within each group the old order is kept.
    EXPECT_THAT(first_items(6), ElementsAre(potion, letter, rock, key, -1, -1));
    EXPECT_EQ(ui_color_of("Key"), 5);
    tap({Key::enter, Key::left, Key::enter});
    // The second sort finds nothing to do and sounds like a cancel, as does leaving through DONE.
    EXPECT_EQ(sounds(), "+.+x.x");
    EXPECT_TRUE(player->finished());
}

TEST_F(ItemScreen, TheTrashTakesAWholeStackUnlessItIsKept) {
    open_with_items({-1, rock, key});
    // Left from DONE wraps to the trash, which lies above the key's column.
    tap({Key::left, Key::down, Key::enter, Key::up});
    EXPECT_SHOWN("Cannot Discard Key     \x01 2!");
    // The trash refuses the key, which stays picked up until Escape lets go of it. The rock is
    // then carried up to the trash in its place.
    tap({Key::enter, Key::escape, Key::down, Key::left, Key::enter, Key::right, Key::up});
    EXPECT_SHOWN("Discard Rock");
    tap(Key::enter);
    EXPECT_THAT(first_items(3), ElementsAre(-1, -1, key));
    EXPECT_NOT_SHOWN("Rock");
}

TEST_F(ItemScreen, ACureIsAimedAtOneHeroOrAllAndUsedUpOneAtATime) {
    open_with_items({potion});
    hp(0) = 10;
    hp(2) = 30;
    hp(3) = 0;
    // Up from Ann wraps backwards past Cy, who is dead and no valid target, to Bob in slot 2.
    tap({Key::down, Key::enter, Key::enter, Key::up});
    player->save_picture("item_target");
    EXPECT_EQ(position_of("30/100"), (Point{120, 57}));
    EXPECT_EQ(ui_color_at(230, 50), 8);

    tap(Key::enter);
    EXPECT_THAT((std::vector{hp(0), hp(2), hp(3)}), ElementsAre(10, 50, 0));
    // Right aims at all valid heroes. Each gets the full 20 for a single potion, and since it was
    // the last one, the window closes.
    tap({Key::right, Key::enter});
    EXPECT_THAT((std::vector{hp(0), hp(2), hp(3)}), ElementsAre(30, 70, 0));
    EXPECT_FALSE(inventory[0].used);
    EXPECT_NOT_SHOWN("/100");
}

TEST_F(ItemScreen, ACureForOneCannotBeSpreadAndCancelReturnsToTheGrid) {
    // The attack has to be changed before the game is opened from the builder's data.
    game.attack(cure).spread = builder::Spread::one;
    open_with_items({potion});
    hp(0) = hp(2) = 10;
    tap({Key::down, Key::enter, Key::enter, Key::right, Key::enter, Key::escape});
    EXPECT_THAT((std::vector{hp(0), hp(2)}), ElementsAre(30, 10));
    EXPECT_FALSE(player->finished());
    EXPECT_SHOWN("Heals a bit");
    // The healing itself plays none of the three interface sounds, and neither does Right, which
    // cannot spread this cure.
    EXPECT_EQ(sounds(), "+.++x");
}

TEST_F(ItemScreen, AnItemWithNoValidTargetTouchesNobody) {
    open_with_items({feather});
    const PartyStats before = party_stats;
    tap({Key::down, Key::enter, Key::enter, Key::enter, Key::right, Key::enter});
    EXPECT_EQ(sounds(), "+.+x+");
    // The target window opens even though nobody is dead, but its keys change neither the stats
    // nor the stack.
    EXPECT_SHOWN("100/100");
    EXPECT_EQ(party_stats, before);
    EXPECT_EQ(inventory[0].count, 2);
}

TEST_F(ItemScreen, AScrollIsSpentOnlyOnAHeroWhoLearnsFromIt) {
    game.item(scroll).text_box = 7;  // Must not get in the way of choosing the hero.
    open_with_items({scroll});
    // The choice starts at Ann, who has no entry for Blaze, so the scroll is not spent.
    tap({Key::down, Key::enter, Key::enter, Key::enter});
    EXPECT_EQ(inventory[0].count, 2);

    tap({Key::down, Key::enter});
    player->save_picture("item_learned");
    EXPECT_EQ(position_of("Bob learned Blaze"), (Point{93, 96}));
    tap({Key::a, Key::enter});
    EXPECT_EQ(spell_lists[2][0][0], blaze + 1);
    // Bob knows the spell by now, so trying again costs no second scroll.
    EXPECT_EQ(inventory[0].count, 1);
    // Learning into an empty slot would be logged, so Down must have passed over slot 1.
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST_F(ItemScreen, AnItemWithATextBoxEndsTheScreen) {
    open_with_items({rock, letter});
    // The second Enter puts the rock down again without a sound, as it has no use. The letter is
    // then picked up and read, which uses one up before the screen ends.
    tap({Key::down, Key::enter, Key::enter, Key::right, Key::enter, Key::enter});
    EXPECT_EQ(text_box, 7);
    EXPECT_EQ(inventory[1].count, 1);
    EXPECT_EQ(sounds(), "+.+.++");
}

}  // namespace
}  // namespace keldrave::test
