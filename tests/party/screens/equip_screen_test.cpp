/*
 * Drives the equipment screen by keys and checks the picture, the worn items, the inventory and
 * the tags. Ann in slot 0 and Bob in slot 2 share one axe and one helmet, and what one place gives
 * up goes back to the inventory. Equipment and the inventory functions use an item's id plus 1.
 */
#include "party/screens/equip_screen.h"

#include "data/general/tags.h"
#include "party/rules/automatic_tags.h"
#include "party/screen_test.h"

namespace keldrave::test {
namespace {

using builder::Worn;
using testing::ElementsAre;

class EquipScreen : public ScreenTest {
protected:
    enum { sword, axe, helmet };

    EquipScreen() {
        game.item(axe) = {.name = "Axe", .worn = Worn::weapon, .bonus = {.attack = 7, .aim = -5}};
        game.item(helmet) = {.name = "Helmet", .worn = Worn::armor_1, .equipped_tag = 9};
        game.item(helmet).wearers = {bob};
        game.general.stat_caps.attack = 25;
        open_with_party({ann, -1, bob});
        load_tag_tables();
        add_items(axe + 1, 1);
        add_items(helmet + 1, 1);
    }
};

TEST_F(EquipScreen, TheListPreviewsAnItemBeforeItIsWorn) {
    run([] { equip_menu(0); });
    player->save_picture("equip");
    EXPECT_EQ(position_of("Sword"), (Point{204, 45}));
    EXPECT_EQ(position_of("Weapon"), (Point{213, 17}));

    tap(Key::enter);
    player->save_picture("equip_list");
    EXPECT_EQ(position_of("Attack+7"), (Point{21, 63}));
    // 20 + 7 is cut to the cap of 25, though the label still gives the whole bonus.
    EXPECT_EQ(position_of("25"), (Point{133, 63}));
    EXPECT_THAT(ui_color_of("25"), blinks(3));
    EXPECT_SHOWN("Aim-5");
    EXPECT_EQ(ui_color_of("95"), 2);
    tap(Key::escape);
    EXPECT_NOT_SHOWN("Attack+7");

    tap({Key::enter, Key::enter});
    EXPECT_EQ(equipment[0][0], axe + 1);
    EXPECT_EQ(maximum(0, Stat::aim), 95);
    EXPECT_EQ(count_item_held(axe + 1), 0);

    // All that is left in the list is the hero's own weapon.
    tap(Key::enter);
    EXPECT_SHOWN("Aim+5");
    tap(Key::enter);
    EXPECT_EQ(equipment[0][0], sword + 1);
    EXPECT_EQ(count_item_held(axe + 1), 1);
    // The first mark is the screen opening, and the last is the hero's own weapon being put back,
    // which sounds like a cancel.
    EXPECT_EQ(sounds(), "++x+++x");
}

TEST_F(EquipScreen, OnlyAPlaceWithSomethingToChangeOpens) {
    run([] { equip_menu(0); });
    EXPECT_EQ(ui_color_at(210, 56), 18);
    // Only Bob can wear the helmet, so this place stays shut for Ann.
    tap({Key::down, Key::enter});
    EXPECT_EQ(ui_color_at(210, 56), 8);
    EXPECT_NOT_SHOWN("Nothing");

    tap({Key::right, Key::enter});
    EXPECT_SHOWN("Bob");
    EXPECT_EQ(position_of("Nothing"), (Point{192, 36}));
    tap(Key::enter);
    EXPECT_EQ(equipment[2][1], helmet + 1);
    EXPECT_TRUE(tag_is_on(9));

    // After the axe is put on, moving up from the weapon wraps to the bottom of the menu. The last
    // line leaves the screen, and the one above it takes everything off.
    tap({Key::up, Key::enter, Key::enter, Key::up, Key::up, Key::enter});
    EXPECT_THAT(equipment[2], ElementsAre(sword + 1, 0, 0, 0, 0));
    EXPECT_EQ(count_item_held(axe + 1) + count_item_held(helmet + 1), 2);
    EXPECT_FALSE(tag_is_on(9));
    tap({Key::down, Key::enter});
    EXPECT_TRUE(player->finished());
}

TEST_F(EquipScreen, ALongListScrolls) {
    // With the axe already held this makes 20 full stacks of 99, followed in the list by the
    // hero's own weapon.
    add_items(axe + 1, 20 * 99 - 1);
    run([] { equip_menu(0); });
    tap(Key::enter);
    tap(Key::down, 19);
    EXPECT_NOT_SHOWN("Sword");
    // One step reaches the last entry, and the other two do nothing.
    tap(Key::down, 3);
    EXPECT_EQ(position_of("Sword"), (Point{192, 164}));
}

}  // namespace
}  // namespace keldrave::test
