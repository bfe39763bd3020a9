// Commands on who is in the party, and where. A `hero` is the number of a definition.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/general/general_data.h"
#include "party/roster.h"
#include "party/rules/lineup.h"
#include "party/screens/joining.h"
#include "party/walking_pictures.h"

namespace keldrave::commands {

// Yields 0, like the first hero, when the active party is empty.
inline int leader_hero() {
    const auto slot = nth_active_hero_slot(0);
    return slot ? hero_in_slot(*slot) : 0;
}

inline int hero_of_rank(int rank) {
    const auto slot = nth_active_hero_slot(rank);
    return slot ? hero_in_slot(*slot) : none;
}

inline int hero_rank(int hero) {
    return rank_in_active_party(hero).value_or(none);
}

// Hero -1 finds the first empty slot, and -2 the first that holds anyone.
inline int slot_of_hero(int hero) {
    return find_party_slot(plus_1(hero)).value_or(none);
}

inline int free_active_slots() {
    return active_party_size - count_party_range(0, last_active_slot);
}

// Unlike a text box, it also takes the two numbers that are no hero.
template <bool locked>
void set_lock(int hero) {
    if (const int slot = slot_of_hero(hero); slot != none) set_slot_locked(slot, locked);
}

inline void add_hero(int hero) {
    if (!in_range(hero, 0, gen[Gen::last_hero])) return;
    if (const auto slot = find_party_slot(empty_slot, 0, last_recruiting_slot)) {
        join_hero(plus_1(hero), *slot);
    }
    reload_party_sprites();
}

inline void delete_hero(int hero) {
    constexpr int last_deletable_hero = 59;
    remove_hero(plus_1(clamp(hero, 0, last_deletable_hero)));
}

inline void swap_hero_out(int hero) {
    move_hero_to_reserve(plus_1(hero));
}

inline void swap_hero_in(int hero) {
    move_hero_to_active_party(plus_1(hero));
}

inline void swap_slots(int a, int b) {
    swap_party_slots(nearest_party_slot(a), nearest_party_slot(b));
}

constexpr std::array lineup_commands = {
    entry<CommandId::leader_hero, leader_hero>,
    entry<CommandId::hero_in_slot, hero_in_slot>,
    entry<CommandId::hero_of_rank, hero_of_rank>,
    entry<CommandId::hero_rank, hero_rank>,
    entry<CommandId::slot_of_hero, slot_of_hero>,
    entry<CommandId::free_active_slots, free_active_slots>,
    entry<CommandId::lock_hero, set_lock<true>>,
    entry<CommandId::unlock_hero, set_lock<false>>,
    entry<CommandId::add_hero, add_hero>,
    entry<CommandId::delete_hero, delete_hero>,
    entry<CommandId::move_hero_to_reserve, swap_hero_out>,
    entry<CommandId::move_hero_to_active_party, swap_hero_in>,
    entry<CommandId::swap_party_slots, swap_slots>,
};

}  // namespace keldrave::commands
