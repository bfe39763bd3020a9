// Commands on money, items and equipment. Scripts name an item by its own number and count the
// places of equipment from 1.
#pragma once

#include <array>
#include <string_view>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/party/items.h"
#include "party/rules/automatic_tags.h"
#include "party/rules/equipment.h"
#include "party/rules/inventory.h"
#include "script/errors.h"

namespace keldrave::commands {

// Unlike shops and text boxes, a script can leave the party in debt.
inline void add_money(int amount) {
    // The sum stops at the limit of the number type and does not wrap round. A negative amount
    // takes money away, with no floor at 0.
    gold = saturating_add(gold, amount);
}

inline void remove_money(int amount) {
    // With 30 gold, removing 50 leaves 0 and not -20.
    gold = larger(saturating_sub(gold, amount), 0);
}

// All or nothing: with 30 gold and a price of 50 the money stays as it is, and the script gets the
// value for false.
inline int pay_money(int amount) {
    const bool can_pay = gold >= amount;
    if (can_pay) remove_money(amount);
    return truth_value(can_pay);
}

// A negative amount is ignored, not raised to 0.
inline void set_money(int amount) {
    if (amount >= 0) gold = amount;
}

// Both refresh the item tags at once, so that the script's next statement sees them.
inline void give_items(int item, int count) {
    if (!valid_item(item, "get item") || count <= 0) return;
    // The inventory functions take item numbers one higher than the script's, so item 7 goes in as
    // 8. The same shift applies in the equipment functions below.
    add_items(plus_1(item), count);
    update_item_tags();
}

inline void take_items(int item, int count) {
    if (!valid_item(item, "delete item") || count <= 0) return;
    remove_items(plus_1(item), count);
    update_item_tags();
}

inline int count_item(int item) {
    return count_item_held(plus_1(item));
}

// Turns a place counted from 1 into an index counted from 0. Place 1 gives index 0, as does
// anything lower, and a number past the end gives the last index, so the result can index the
// equipment.
inline int nearest_place(int place_plus_1) {
    return clamp(place_plus_1, 1, equipment_slot_count) - 1;
}

inline bool valid_slot_and_item(int slot, int item, std::string_view context) {
    return valid_hero_party(slot, context) && valid_item(item, context);
}

// Yields 0 when the hero cannot wear it.
inline int equip_where(int slot, int item) {
    constexpr std::string_view context = "equip where";
    if (!valid_item(item, context) || !valid_hero_party(slot, context)) return 0;
    // Loaded only after both checks, because the item number picks the record and the slot picks
    // the hero it is tested against.
    const ItemData data = loaditemdata(item);
    return data.can_be_equipped_by(hero_in_slot(slot)) ? data.equip_slot : 0;
}

// The stored number is one higher than the script's, so it is shifted back on the way out. The
// slot must be exact, while the place is moved to the nearest one.
inline int equipped_item(int slot, int place) {
    return is_party_slot(slot) ? minus_1(equipment[slot][nearest_place(place)]) : 0;
}

inline void unequip(int slot, int place) {
    if (!is_party_slot(slot)) return;
    unequip_item(slot, nearest_place(place), ReEquip::yes);
    // Worn equipment counts for the item tags too, so they are refreshed after the change and not
    // before it.
    update_item_tags();
}

// Unlike equip_where, this never asks can_be_equipped_by: the hero gets the item even if it could
// not normally be worn.
inline void force_equip(int slot, int place, int item) {
    if (!valid_slot_and_item(slot, item, "force equip")) return;
    change_equipment(plus_1(item), slot, nearest_place(place));
    update_item_tags();
}

inline int default_weapon(int slot) {
    return is_party_slot(slot) ? minus_1(party_stats[slot][HeroValue::default_weapon]) : 0;
}

// The weapon is handed over one higher, as default_weapon above expects when it shifts the stored
// value back.
inline void change_default_weapon(int slot, int item) {
    if (!valid_slot_and_item(slot, item, "set default weapon")) return;
    set_default_weapon(slot, plus_1(item));
}

// The `money` command has no function of its own: value_of<gold> reads the variable.
constexpr std::array item_commands = {
    entry<CommandId::money, value_of<gold>>,
    entry<CommandId::add_money, add_money>,
    entry<CommandId::remove_money, remove_money>,
    entry<CommandId::pay_money, pay_money>,
    entry<CommandId::set_money, set_money>,
    entry<CommandId::give_items, give_items>,
    entry<CommandId::take_items, take_items>,
    entry<CommandId::count_item, count_item>,
    entry<CommandId::equip_where, equip_where>,
    entry<CommandId::equipped_item, equipped_item>,
    entry<CommandId::unequip, unequip>,
    entry<CommandId::force_equip, force_equip>,
    entry<CommandId::default_weapon, default_weapon>,
    entry<CommandId::set_default_weapon, change_default_weapon>,
};

}  // namespace keldrave::commands
