/*
 * Moves items between the inventory and what heroes wear, and keeps the stats in step. Bonuses are
 * added straight into a hero's maximum stats, so whatever equip_item adds, unequip_item must take
 * off again before the place is reused. Both make an exception of the default weapon, recognised
 * by comparing with the hero's record at that moment. equip_choices and preview_equip_stats serve
 * the choice of an item and change nothing.
 */
#include "party/rules/equipment.h"

#include <utility>

#include "core/base/numbers.h"
#include "data/party/items.h"
#include "party/roster.h"
#include "party/rules/growth.h"
#include "party/rules/inventory.h"

namespace keldrave {
namespace {

// The same item worn in another place is an ordinary one. An empty weapon place counts as the
// default for a hero whose default weapon is 0.
bool is_default_weapon(int item_plus_1, PartySlot slot, int place) {
    return place == weapon_slot && item_plus_1 == party_stats[slot][HeroValue::default_weapon];
}

// HP and MP are spent and regained, so they follow their maximum only downwards.
void set_maximum(StatBlock& stats, int stat, int maximum) {
    // With 80 HP, a maximum raised from 100 to 120 leaves 80, and one lowered to 60 leaves 60. The
    // other stats are set to their maximum, which discards any temporary change.
    const bool is_spent = stat == to_int(Stat::hp) || stat == to_int(Stat::mp);
    stats.maximum[stat] = maximum;
    stats.current[stat] = is_spent ? smaller(stats.current[stat], maximum) : maximum;
}

struct Candidate {
    int inventory_slot = 0;
    int place = 0;  // not checked
};

std::vector<Candidate> wearable_items(int hero) {
    std::vector<Candidate> candidates;
    for (int slot = 0; slot < inventory_size; ++slot) {
        if (!inventory[slot].used) continue;
        const ItemData item = loaditemdata(inventory[slot].item);
        if (item.equip_slot > 0 && item.can_be_equipped_by(hero)) {
            // A place beyond the last one does no harm: equip_choices never asks for it, so the
            // item is not offered.
            candidates.push_back({slot, item.equip_slot - 1});
        }
    }
    return candidates;
}

// Moves the place's candidates to the front of those from `first` on, and returns where they end.
// The ones from the back fill the gaps at the front, which gives the order that players know.
int gather_place(std::vector<Candidate>& candidates, int first, int place) {
    // For place 0 and candidates A to E with places 1, 0, 1, 0, 0: E changes with A, B stays, D
    // changes with C. The result is E, B, D, and then C, A. The leftovers are shuffled too, so the
    // order in which places are gathered affects the later lists.
    int end = first;
    for (int back = static_cast<int>(candidates.size()) - 1; back >= end; --back) {
        while (end <= back && candidates[end].place == place) ++end;
        if (end < back && candidates[back].place == place) {
            std::swap(candidates[end++], candidates[back]);
        }
    }
    return end;
}

}  // namespace

ItemData load_equipment(int item_plus_1) {
    return item_plus_1 > 0 ? loaditemdata(item_plus_1 - 1) : ItemData();
}

void take_up_weapon(PartySlot slot, const ItemData& weapon) {
    party_stats[slot][HeroValue::weapon_picture] = weapon.weapon_picture;
    party_stats[slot][HeroValue::weapon_palette] = weapon.weapon_palette;
    // The first entry of the battle menu is the weapon's attack. It is at least 1, even with bare
    // hands.
    battle_menu[slot].front() = larger(weapon.weapon_attack, 1);
}

void equip_item(int item_plus_1, PartySlot slot, int place) {
    // Does not look at what the place holds. Anything still worn there would be overwritten, lost
    // to the inventory, and its bonuses would stay in the stats.
    const ItemData item = load_equipment(item_plus_1);
    StatBlock& stats = party_stats[slot];
    for (int stat = 0; stat < stat_count; ++stat) {
        const int raised = saturating_add(stats.maximum[stat], item.stat_bonus[stat]);
        set_maximum(stats, stat, capped_stat(stat, raised));
    }
    if (place == weapon_slot) take_up_weapon(slot, item);
    equipment[slot][place] = item_plus_1;
    if (!is_default_weapon(item_plus_1, slot, place)) remove_items(item_plus_1, 1);
}

void unequip_item(PartySlot slot, int place, ReEquip re_equip) {
    // The place is emptied first. If it was empty already, nothing more happens, not even the
    // return to the default weapon.
    const int item_plus_1 = std::exchange(equipment[slot][place], 0);
    if (item_plus_1 == 0) return;

    const ItemData item = load_equipment(item_plus_1);
    StatBlock& stats = party_stats[slot];
    for (int stat = 0; stat < stat_count; ++stat) {
        // With a cap of 999, a bonus of 100 on 950 gives 999, and taking it off leaves 899.
        set_maximum(stats, stat, saturating_sub(stats.maximum[stat], item.stat_bonus[stat]));
    }
    if (!is_default_weapon(item_plus_1, slot, place)) add_items(item_plus_1, 1);
    if (place == weapon_slot && re_equip == ReEquip::yes) {
        // Until a weapon is equipped, the picture and the menu entry are still those of the old
        // one; with ReEquip::no that is left to the caller.
        equip_item(stats[HeroValue::default_weapon], slot, weapon_slot);
    }
}

void change_equipment(int item_plus_1, PartySlot slot, int place) {
    // ReEquip::no, because equip_item would write over a default weapon put on here and leave its
    // bonuses behind.
    unequip_item(slot, place, ReEquip::no);
    equip_item(item_plus_1, slot, place);
}

void set_default_weapon(PartySlot slot, int item_plus_1) {
    const int held_plus_1 = equipment[slot][weapon_slot];
    const bool held_default = is_default_weapon(held_plus_1, slot, weapon_slot);
    // Must come before the record changes: the old default would otherwise no longer be recognised
    // and would land in the inventory.
    unequip_item(slot, weapon_slot, ReEquip::no);
    party_stats[slot][HeroValue::default_weapon] = item_plus_1;
    equip_item(held_default ? item_plus_1 : held_plus_1, slot, weapon_slot);
}

EquipChoices equip_choices(PartySlot slot) {
    std::vector<Candidate> candidates = wearable_items(hero_in_slot(slot));
    EquipChoices choices;
    int next = 0;
    for (int place = 0; place < equipment_slot_count; ++place) {
        // `next` ends where this place's candidates end, which is where the search for the next
        // place starts.
        for (const int end = gather_place(candidates, next, place); next < end; ++next) {
            choices[place].push_back(candidates[next].inventory_slot);
        }
    }
    return choices;
}

StatValues preview_equip_stats(int item_plus_1, PartySlot slot, int place) {
    const StatValues offered = load_equipment(item_plus_1).stat_bonus;
    const StatValues worn = load_equipment(equipment[slot][place]).stat_bonus;
    StatValues gain{};
    for (int stat = 0; stat < stat_count; ++stat) {
        // The cap is put on the difference, not on the hero's resulting stat: an offered 30
        // against a worn 10 shows 15 if the cap is 15. Losses pass unchanged.
        gain[stat] = capped_stat(stat, offered[stat] - worn[stat]);
    }
    return gain;
}

CombatBits hero_bits_with_equipment(PartySlot slot) {
    CombatBits bits = hero_bits[slot];
    for (const int item_plus_1 : equipment[slot]) bits |= load_equipment(item_plus_1).bits;
    return bits;
}

}  // namespace keldrave
