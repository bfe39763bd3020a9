/*
 * Keeps the party tables in step while heroes enter, move and leave. A slot is one index into
 * several parallel tables, so a hero changes place by an exchange of every one of those entries in
 * swap_party_slots. fill_party_slot builds the entries anew from the hero's definition, while the
 * functions that move a hero look for two slots and swap them only if both turn up.
 */
#include "party/rules/lineup.h"

#include <algorithm>
#include <utility>

#include "core/base/numbers.h"
#include "party/roster.h"
#include "party/rules/equipment.h"
#include "party/rules/growth.h"
#include "party/rules/levels.h"
#include "party/rules/spells.h"
#include "party/walking_pictures.h"

namespace keldrave {
namespace {

// The first entry is left for the weapon's attack.
BattleMenu battle_menu_of(const HeroDef& hero) {
    BattleMenu menu{};
    int next = 1;
    for (int list = 0; list < spell_list_count; ++list) {
        // A list without a name takes no entry, which keeps the menu packed: with only lists 0 and
        // 2 named, the entries after the weapon are -1, -3 and the items.
        if (!hero.list_names[list].empty()) menu[next++] = menu_entry_of_spell_list(list);
    }
    menu[next] = battle_menu_items;
    return menu;
}

SpellLists spells_at_level(const HeroDef& hero, int level) {
    SpellLists lists{};
    for (int list = 0; list < spell_list_count; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            const HeroSpell& spell = hero.spells[list][entry];
            // An entry not yet learned stays 0, which trylearn later takes as free to fill.
            if (is_learned_by_level(spell, level)) lists[list][entry] = spell.attack;
        }
    }
    return lists;
}

void refill_active_party_if_empty() {
    if (count_party_range(0, last_active_slot) == 0) refill_active_party();
}

// Returns whether there were two slots to swap.
bool swap_if_found(std::optional<PartySlot> a, std::optional<PartySlot> b) {
    if (!a || !b) return false;
    swap_party_slots(*a, *b);
    return true;
}

// Unlike in find_party_slot, only a hero's number finds anything.
std::optional<PartySlot> find_hero(int hero_plus_1, PartySlot first = 0,
                                   PartySlot last = last_party_slot) {
    if (hero_plus_1 <= 0) return std::nullopt;
    return find_party_slot(hero_plus_1, first, last);
}

}  // namespace

int joining_level(const HeroDef& hero, int level) {
    // Level 0 counts as a real level here and in the definition; only negative numbers fall
    // through to the next choice.
    if (level >= 0) return level;
    return hero.default_level >= 0 ? hero.default_level : average_party_level();
}

StatValues joining_stats(const HeroDef& hero, const ItemData& weapon, int level) {
    StatValues values{};
    for (int stat = 0; stat < stat_count; ++stat) {
        const int own = stat_at_level(level, hero.stat_base[stat], hero.stat_top[stat]);
        values[stat] = saturating_add(own, weapon.stat_bonus[stat]);
    }
    return values;
}

void fill_party_slot(int hero_plus_1, PartySlot slot, int level) {
    const HeroDef hero = load_hero_data(saturating_sub(hero_plus_1, 1));
    const ItemData weapon = loaditemdata(hero.default_weapon);
    level = joining_level(hero, level);

    party[slot] = hero_plus_1;
    hero_names[slot] = hero.name;
    set_slot_locked(slot, false);
    std::copy_n(hero.bits.words.begin(), hero_bit_words, hero_bits[slot].words.begin());

    StatBlock& stats = party_stats[slot];
    const StatValues values = joining_stats(hero, weapon, level);
    std::ranges::copy(values, stats.current.begin());
    std::ranges::copy(values, stats.maximum.begin());
    take_looks_and_default_weapon(stats, hero);

    battle_menu[slot] = battle_menu_of(hero);
    equipment[slot] = {};
    // The weapon is read back from the stat block, so the block has to be filled before this.
    equipment[slot][weapon_slot] = stats[HeroValue::default_weapon];
    take_up_weapon(slot, weapon);

    spell_lists[slot] = spells_at_level(hero, level);
    fill_level_mp(slot, level);
    start_level(slot, level);
    // Levels still counted for the slot's former hero would otherwise be applied to the newcomer
    // by the next apply_level_gain.
    add_no_exp(slot);
}

void swap_party_slots(PartySlot a, PartySlot b) {
    const bool a_locked = is_slot_locked(a);
    set_slot_locked(a, is_slot_locked(b));
    set_slot_locked(b, a_locked);

    const auto swap_entries = [&](auto&... tables) { (std::swap(tables[a], tables[b]), ...); };
    if (a != b) {
        // A table missing from this list would leave its entry behind with the other hero, so a
        // new table with an entry per slot belongs here too.
        swap_entries(party, party_stats, hero_names, equipment, spell_lists, level_mp, battle_menu,
                     experience, hero_bits);
    }
    reload_party_sprites();
}

void refill_active_party() {
    swap_if_found(find_party_slot(any_hero), first_empty_active_slot());
}

void remove_hero(int hero_plus_1) {
    if (count_party_range(0, last_party_slot) > 1) {
        // Only the number is cleared. The slot's other entries keep their old contents until it is
        // filled or swapped.
        if (const auto slot = find_hero(hero_plus_1)) party[*slot] = empty_slot;
        refill_active_party_if_empty();
    }
    reload_party_sprites();
}

void move_hero_to_active_party(int hero_plus_1) {
    // The search runs from the back, so a hero who is in the party twice is taken from the reserve
    // first.
    swap_if_found(find_hero(hero_plus_1, last_party_slot, 0), first_empty_active_slot());
}

void move_hero_to_reserve(int hero_plus_1) {
    const auto room = find_party_slot(empty_slot, last_party_slot, first_reserve_slot);
    if (swap_if_found(find_hero(hero_plus_1), room)) refill_active_party_if_empty();
}

void set_hero_locked(int hero_plus_1, bool locked) {
    if (const auto slot = find_hero(hero_plus_1)) set_slot_locked(*slot, locked);
}

}  // namespace keldrave
