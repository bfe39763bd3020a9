/*
 * Checks how putting on and taking off items changes stats, attacks and the inventory, and what
 * the equip screen can offer and preview. One hero wears the sword, the default weapon, from the
 * start. change_equipment() takes the item out of the inventory, while equip_item() is used here
 * on items that were never in it. Items are numbered from 1, with 0 for none.
 */
#include "party/rules/equipment.h"

#include <gmock/gmock.h>

#include "party/rules/inventory.h"
#include "party/rules/lineup.h"
#include "support/hero_stats.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using builder::Worn;
using testing::ElementsAre;
using testing::IsEmpty;

// Item + 1.
enum { sword = 1, axe, mail, boots, tiara };

class Equipping : public testing::Test {
protected:
    Equipping() {
        GameBuilder game;
        // The cap is low enough for the boots to run into it: 50 + 70 would be 120.
        game.general.stat_caps.speed = 60;
        game.hero(0).traits.weak_to = {1};
        game.item(sword - 1).bonus.attack = 2;
        game.item(axe - 1) = {.worn = Worn::weapon,
                              .weapon_attack = 6,
                              .weapon_picture = 3,
                              .weapon_palette = 4,
                              .bonus = {.attack = 9, .speed = -5}};
        game.item(mail - 1) = {
            .worn = Worn::armor_1, .bonus = {.hp = 20}, .traits = {.absorbs = {7}}};
        game.item(boots - 1) = {.worn = Worn::armor_2, .bonus = {.speed = 70}};
        game.item(tiara - 1) = {.worn = Worn::armor_1, .wearers = std::vector{1}};
        open_game(game);
        fill_party_slot(1, 0);  // 100 HP, attack 20 + 2, speed 50.
    }
};

TEST_F(Equipping, TheDefaultWeaponNeverPassesThroughTheInventory) {
    add_items(axe, 1);
    add_items(sword, 1);
    change_equipment(axe, 0, weapon_slot);
    // 20 + 9; the sword's 2 is gone. The attack in the battle menu is stored plus one, so attack 6
    // appears as 7.
    EXPECT_EQ(current(0, Stat::attack), 29);
    EXPECT_EQ(battle_menu[0][0], 7);
    EXPECT_EQ(party_stats[0][HeroValue::weapon_picture], 3);
    EXPECT_EQ(party_stats[0][HeroValue::weapon_palette], 4);
    EXPECT_EQ(count_item_held(axe), 0);

    // Taking the axe off brings the default weapon back. The held sword stays at one throughout,
    // so the default is neither taken from the inventory nor put into it.
    unequip_item(0, weapon_slot, ReEquip::yes);
    EXPECT_EQ(equipment[0][weapon_slot], sword);
    EXPECT_EQ(current(0, Stat::attack), 22);
    EXPECT_EQ(battle_menu[0][0], 1);
    EXPECT_EQ(count_item_held(axe), 1);
    EXPECT_EQ(count_item_held(sword), 1);
}

TEST_F(Equipping, HpFollowsItsMaximumOnlyDownwards) {
    equip_item(mail, 0, 1);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(maximum(0, Stat::hp), 120);
    // Putting the mail on raised the maximum but not the HP. Taking it off lowers the maximum to
    // 100, and the HP has to come down with it.
    hp(0) = 115;
    unequip_item(0, 1, ReEquip::yes);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(equipment[0][1], 0);
}

TEST_F(Equipping, ACapCutsTheBonusButTheWholeOfItComesOff) {
    equip_item(boots, 0, 2);
    EXPECT_EQ(current(0, Stat::speed), 60);
    unequip_item(0, 2, ReEquip::no);
    // 60 - 70: the full bonus is subtracted from the capped value, with no stop at zero.
    EXPECT_EQ(maximum(0, Stat::speed), -10);
}

TEST_F(Equipping, ANewDefaultWeaponReplacesOnlyTheOldDefault) {
    // The hero wears the old default, so the axe takes its place at once.
    set_default_weapon(0, axe);
    EXPECT_EQ(equipment[0][weapon_slot], axe);
    EXPECT_EQ(inventory, Inventory());

    // With the axe as default, the sword is an ordinary weapon. The next change of default
    // therefore leaves it on.
    change_equipment(sword, 0, weapon_slot);
    set_default_weapon(0, tiara);
    EXPECT_EQ(equipment[0][weapon_slot], sword);
    EXPECT_EQ(count_item_held(sword), 0);
}

TEST_F(Equipping, ChoicesAreGroupedByFillingGapsFromTheBack) {
    // The tiara in slot 2 is left out, as this hero cannot wear it. For each kind, the first slot
    // that does not belong trades places with the last one that does, so the order within a group
    // is not the inventory's.
    int slot = 0;
    for (const int item : {mail, boots, tiara, axe, mail, sword, mail}) {
        inventory[slot++] = {true, item - 1, 1};
    }
    // Slots 0 1 3 4 5 6 become 5 3 1 4 0 6 for the weapons, then 5 3 6 4 0 1 for the mail.
    EXPECT_THAT(equip_choices(0), ElementsAre(ElementsAre(5, 3), ElementsAre(6, 4, 0),
                                              ElementsAre(1), IsEmpty(), IsEmpty()));
}

TEST_F(Equipping, ThePreviewIsTheDifferenceToWhatIsWorn) {
    const StatValues gain = preview_equip_stats(axe, 0, weapon_slot);
    EXPECT_EQ(gain[Stat::attack], 7);
    EXPECT_EQ(gain[Stat::speed], -5);
    // The cap is applied to the item's bonus of 70 itself, not to the resulting speed, which would
    // make the gain 10.
    EXPECT_EQ(preview_equip_stats(boots, 0, 2)[Stat::speed], 60);
    EXPECT_EQ(preview_equip_stats(0, 0, weapon_slot)[Stat::attack], -2);
}

TEST_F(Equipping, WornItemsAddTheirBits) {
    equip_item(mail, 0, 1);
    // The weakness is bit 1 of the first word and the mail's absorption bit 7 of the second. The
    // result is a copy: the hero's own bits stay unchanged.
    EXPECT_THAT(hero_bits_with_equipment(0).words, ElementsAre(0x02, 0x80, 0, 0, 0));
    EXPECT_FALSE(hero_bits[0].has(Affinity::absorbs, 7));
}

}  // namespace
}  // namespace keldrave::test
