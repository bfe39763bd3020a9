// What can be carried, and where it is sold.

#include "sample/art/fighters.h"
#include "sample/parts.h"

namespace keldrave::sample {

namespace {

// Marks the item as a weapon for one wearer, replacing any list of wearers given. The weapons all
// strike with the same Whack, so they differ by their bonus and picture.
Item weapon(Item item, int picture, int wearer) {
    item.worn = Worn::weapon;
    item.weapon_attack = attack_id::whack;
    item.weapon_picture = picture;
    item.wearers = {wearer};
    item.handle_points = {striking_handle, raised_handle};
    return item;
}

// The same attack serves in battle and out, which works because cure marks it as usable outside
// battle.
Item provision(Item item, int attack) {
    item.use = ItemUse::consumed;
    item.battle_attack = attack;
    item.outside_attack = attack;
    return item;
}

// Prices are read from the item records, so this must run after they are filled in.
void add_shops(GameBuilder& game) {
    Shop& chandler = game.shop(shop_id::chandler);
    // Assigning through the reference resets the shop's record, wares included, so it has to come
    // before the loop that adds them.
    chandler = {.name = "Odds & Oars", .buy = true, .sell = true, .equip = true};
    for (const int item :
         {item_id::boathook, item_id::oilskin, item_id::bun, item_id::tea, item_id::salts}) {
        // Selling back pays half, rounded down: the boathook costs 35 and fetches 17, and a bun
        // costs 5 and fetches 2.
        const int price = game.item(item).value;
        chandler.wares.push_back({.item = item, .price = price, .sale_price = price / 2});
    }
    game.shop(shop_id::inn) = {
        .name = "The Snug Limpet", .inn = true, .save = true, .inn_price = 5};
}

}  // namespace

void add_items(GameBuilder& game) {
    // The pole and reed have no value set and are not in the shop; the heroes start with them as
    // their weapons.
    game.item(item_id::pole) =
        weapon({.name = "Pole", .description = "For lighting lamps.", .bonus = {.attack = 2}},
               weapon_picture::pole, hero_id::wren);
    game.item(item_id::reed) =
        weapon({.name = "Reed", .description = "A wand, he insists.", .bonus = {.attack = 2}},
               weapon_picture::reed, hero_id::puddock);
    game.item(item_id::boathook) = weapon({.name = "Boathook",
                                           .description = "A stout weapon for Wren.",
                                           .value = 35,
                                           .bonus = {.attack = 9}},
                                          weapon_picture::boathook, hero_id::wren);
    game.item(item_id::oilskin) = {.name = "Oilskin",
                                   .description = "Keeps off rain and claws.",
                                   .value = 20,
                                   .worn = Worn::armor_2,
                                   .bonus = {.defence = 6}};
    // It goes in a different slot from the oilskin, so one hero can wear both.
    game.item(item_id::pearl) = {.name = "Pearl",
                                 .description = "Worn, it makes spells stronger.",
                                 .value = 80,
                                 .worn = Worn::armor_4,
                                 .bonus = {.mp = 6, .magic = 5}};

    game.item(item_id::bun) =
        provision({.name = "Bun", .description = "Still warm. Restores 50 HP.", .value = 5},
                  attack_id::eat_bun);
    game.item(item_id::tea) =
        provision({.name = "Tea", .description = "Well stewed. Restores 20 MP.", .value = 8},
                  attack_id::drink_tea);
    game.item(item_id::salts) =
        provision({.name = "Salts", .description = "Wakes a fallen friend.", .value = 12},
                  attack_id::sniff_salts);
    // The cave and the island go by the has_flame tag, which the cave's script sets separately,
    // and not by who carries this.
    game.item(item_id::flame) = {.name = "Flame",
                                 .description = "The lighthouse's, in a jam jar.",
                                 .use = ItemUse::cannot_discard};
    add_shops(game);
}

}  // namespace keldrave::sample
