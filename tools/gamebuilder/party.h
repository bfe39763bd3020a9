// Heroes, items and shops.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gamebuilder/basics.h"

namespace keldrave::builder {

struct Stats {
    int hp = 0;
    int mp = 0;
    int attack = 0;
    int aim = 0;
    int defence = 0;
    int dodge = 0;
    int magic = 0;
    int will = 0;
    int speed = 0;
    int counter = 0;
    int focus = 0;
    int hits = 0;
};

// Lists of elements or creature types, each 0..7.
struct Traits {
    std::vector<int> weak_to;
    std::vector<int> strong_to;
    std::vector<int> absorbs;
    std::vector<int> types;  // of enemies only
};

enum class SpellCost { mp, level_mp, random };

struct SpellList {
    struct Spell {
        int attack = none;
        int level = 0;  // at which it is learned; `none` when only an item teaches it
    };

    std::string name;  // a list without one is not offered
    SpellCost type = SpellCost::mp;
    std::vector<Spell> spells;  // at most 24
};

struct Hero {
    std::string name = "Hero";
    int battle_picture = 0;
    int battle_palette = own_palette;
    int walk_picture = 0;
    int walk_palette = own_palette;
    int level = 0;  // `none` for the party's average
    int weapon = 0;

    Stats stats = {.hp = 100, .mp = 20, .attack = 20, .aim = 100, .magic = 20, .speed = 50};
    std::optional<Stats> stats_at_99;  // by default the same as at level 0
    std::array<SpellList, 4> spell_lists;

    Traits traits;
    bool named_on_joining = false;
    bool renamed_from_status = false;
    bool hides_empty_lists = false;
    int max_name_length = 0;

    int have_tag = 0;
    int alive_tag = 0;
    int leader_tag = 0;
    int active_tag = 0;

    std::array<Xy, 2> hand_points = {{{24, 0}, {-20, 0}}};
};

enum class Worn { nowhere, weapon, armor_1, armor_2, armor_3, armor_4 };
enum class ItemUse { unlimited, consumed, cannot_discard };

struct Item {
    std::string name;  // at most 8 characters
    std::string description;
    int value = 0;
    ItemUse use = ItemUse::unlimited;

    int battle_attack = none;
    int outside_attack = none;
    int text_box = 0;  // shown in place of an outside attack
    int teaches = none;

    Worn worn = Worn::nowhere;
    int weapon_attack = none;
    int weapon_picture = 0;
    int weapon_palette = own_palette;
    Stats bonus;
    std::optional<std::vector<int>> wearers;  // by default every hero
    Traits traits;
    bool allows_renaming = false;

    int have_tag = 0;
    int inventory_tag = 0;
    int equipped_tag = 0;
    int active_equipped_tag = 0;

    std::array<Xy, 2> handle_points;
};

enum class OnSale { nothing, stock_becomes_unlimited, stock_grows, refused };

// An item to buy or a hero to hire.
struct Ware {
    static constexpr int unlimited = -1;

    std::string name;  // by default the item's or the hero's
    int item = none;
    int hero = none;
    int price = 0;
    std::vector<ItemCount> trade_ins;  // at most 4
    int stock = unlimited;
    int buy_if = 0;
    int tag_on_buying = 0;
    int hire_level = none;  // by default the hero's own

    int sale_price = 0;
    ItemCount sale_item;
    OnSale on_sale = OnSale::nothing;
    int sell_if = 0;
    int tag_on_selling = 0;
};

struct Shop {
    std::string name;

    bool buy = false;
    bool sell = false;
    bool hire = false;
    bool inn = false;
    bool equip = false;
    bool save = false;
    bool map = false;
    bool team = false;

    int inn_price = 0;
    int inn_script = 0;
    std::vector<Ware> wares;  // at most 50
};

}  // namespace keldrave::builder
