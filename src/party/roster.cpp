/*
 * Holds the party's tables and answers questions about who stands where. A roster entry is a
 * hero's number + 1, and 0 or less counts as no hero in holds_hero, on which most of the queries
 * rest. The averages, ranks and the defeat check start from active_hero_slots, so they skip empty
 * slots and number the heroes without gaps. The tables share one slot index: whoever moves a hero
 * must move that hero's entries in the other tables too.
 */
#include "party/roster.h"

#include <algorithm>

#include "core/base/bits.h"
#include "core/base/numbers.h"

namespace keldrave {

Roster party;
PartyStats party_stats;
HeroNames hero_names;
PartyEquipment equipment;
PartySpellLists spell_lists;
PartyLevelMp level_mp;
PartyBattleMenus battle_menu;
PartyExperience experience;
PartyHeroBits hero_bits;
PartyLockBits party_lock_bits;

namespace {

bool has_fallen(PartySlot slot) {
    const StatBlock& stats = party_stats[slot];
    return stats.current[Stat::hp] <= 0 && stats.maximum[Stat::hp] > 0;
}

// `row` picks the current or the maximum values. `slots` must not be empty, as its size is the
// divisor. The sum is a double, so large values cannot overflow it.
StatRow average_row(const std::vector<PartySlot>& slots, StatRow StatBlock::*row) {
    StatRow average{};
    for (int stat = 0; stat < stat_row_size; ++stat) {
        double sum = 0;
        for (const PartySlot slot : slots) sum += (party_stats[slot].*row)[stat];
        average[stat] = round_half_even(sum / static_cast<double>(slots.size()));
    }
    return average;
}

}  // namespace

void clear_party() {
    party = {};
    party_stats = {};
    hero_names = {};
    equipment = {};
    spell_lists = {};
    level_mp = {};
    battle_menu = {};
    experience = {};
    party_lock_bits = {};
}

// Because the lookup tolerates a bad number, hero_in_slot may index the roster directly once this
// has said yes.
bool holds_hero(PartySlot slot) {
    return entry_or(party, slot) > 0;
}

int hero_in_slot(PartySlot slot) {
    return holds_hero(slot) ? party[slot] - 1 : -1;
}

bool is_slot_locked(PartySlot slot) {
    return readbit(party_lock_bits, 0, slot);
}

void set_slot_locked(PartySlot slot, bool locked) {
    setbit(party_lock_bits, 0, slot, locked);
}

std::optional<PartySlot> find_party_slot(int hero_plus_1, PartySlot first, PartySlot last) {
    const int step = first <= last ? 1 : -1;
    // Both ends are searched, since the loop stops one step past `last`: from 3 to 0 it tries 3,
    // 2, 1, 0 and ends at -1.
    for (PartySlot slot = first; slot != last + step; slot += step) {
        const int entry = party[slot];
        if (hero_plus_1 == any_hero ? entry != empty_slot : entry == hero_plus_1) return slot;
    }
    return std::nullopt;
}

std::optional<PartySlot> first_empty_active_slot() {
    return find_party_slot(empty_slot, 0, last_active_slot);
}

std::optional<PartySlot> search_active_slots(PartySlot first, int step,
                                             const std::function<bool(PartySlot)>& matches) {
    for (int tried = 0; tried < active_party_size; ++tried) {
        // The floored remainder wraps below zero as well: with `first` and `step` both -1, the
        // slots tried are 3, 2, 1, 0.
        const PartySlot slot = floor_mod(first + tried * step, active_party_size);
        if (matches(slot)) return slot;
    }
    return std::nullopt;
}

int count_party_range(PartySlot first, PartySlot last) {
    int count = 0;
    for (PartySlot slot = first; slot <= last; ++slot) {
        // Counts negative entries too, which holds_hero would not.
        if (party[slot] != empty_slot) ++count;
    }
    return count;
}

int count_active_heroes() {
    return static_cast<int>(active_hero_slots().size());
}

std::vector<PartySlot> active_hero_slots() {
    std::vector<PartySlot> slots;
    for (PartySlot slot = 0; slot < active_party_size; ++slot) {
        if (holds_hero(slot)) slots.push_back(slot);
    }
    return slots;
}

std::optional<PartySlot> nth_active_hero_slot(int n) {
    const std::vector<PartySlot> slots = active_hero_slots();
    if (!is_index(n, slots)) return std::nullopt;
    return slots[n];
}

std::optional<int> rank_in_active_party(int hero) {
    int rank = 0;
    for (const PartySlot slot : active_hero_slots()) {
        // A hero who stands in two active slots gets the rank of the first.
        if (hero_in_slot(slot) == hero) return rank;
        ++rank;
    }
    return std::nullopt;
}

StatBlock average_party_stats() {
    const std::vector<PartySlot> slots = active_hero_slots();
    if (slots.empty()) return {};
    return {average_row(slots, &StatBlock::current), average_row(slots, &StatBlock::maximum)};
}

int average_party_level() {
    return average_party_stats()[HeroValue::level];
}

bool party_all_dead() {
    // Heroes in the reserve do not count, however healthy they are.
    return std::ranges::all_of(active_hero_slots(), has_fallen);
}

}  // namespace keldrave
