// Item records (the ".itm" lump).
#pragma once

#include <array>
#include <string>

#include "core/base/geometry.h"
#include "core/base/path.h"
#include "data/combat/combat_bits.h"
#include "data/combat/stats.h"

namespace keldrave {

constexpr int item_record_words = 100;
constexpr int max_item_name_length = 8;

// A record may hold other values, which act like `reusable`.
enum class ItemUseType {
    reusable,
    consumed,  // a successful use takes one
    kept,      // can be neither discarded nor sold
};

// Tags that follow the item by themselves. 0 and 1 name no tag.
struct ItemTags {
    int have = 0;
    int in_inventory = 0;
    int equipped = 0;
    int equipped_by_active_hero = 0;
};

struct ItemData {
    std::string name;
    std::string description;
    int value = 0;
    int battle_attack = 0;  // attack + 1 when used in battle
    int weapon_attack = 0;  // attack + 1 that it gives as a weapon
    int equip_slot = 0;     // equipment slot + 1, 0 when it cannot be worn; not checked
    int teaches_spell = 0;  // attack + 1
    int field_use = 0;      // outside battle: attack + 1 when positive, else a text box, negated
    int weapon_picture = 0;
    int weapon_palette = 0;
    StatValues stat_bonus{};
    std::array<int, 4> wearers{};  // one bit for each hero definition; see can_be_equipped_by
    CombatBits bits;               // added to the wearer's
    ItemUseType use_type = ItemUseType::reusable;
    ItemTags tags;
    std::array<Point, 2> handle_points{};  // where a hand holds each frame of the weapon picture

    // `hero` is the number of a hero definition, and may be any number.
    bool can_be_equipped_by(int hero) const;
};

Path item_file();

// An item that the game does not have is logged and comes back empty.
ItemData loaditemdata(int item);

}  // namespace keldrave
