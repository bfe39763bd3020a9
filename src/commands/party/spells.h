// Commands on spells. A spell is named as an attack + 1, as the heroes' lists hold it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/base/debug_log.h"
#include "data/general/general_data.h"
#include "party/rules/outside_battle.h"
#include "party/rules/spells.h"
#include "script/errors.h"

namespace keldrave::commands {

// The slot is moved to the nearest party slot, while the spell and the learning condition go on to
// trylearn unchanged, and its answer is the command's result.
inline bool teach_spell(int slot, int spell_plus_1, int learn_condition) {
    return trylearn(nearest_party_slot(slot), spell_plus_1, learn_condition);
}

inline bool could_learn_spell(int slot, int spell_plus_1, int learn_condition) {
    // Done first, so both the test and the log message below use the corrected slot and not the
    // script's number.
    slot = nearest_party_slot(slot);
    if (holds_hero(slot)) return can_learn_spell(slot, spell_plus_1, learn_condition);
    debug_log("can learn spell: fail on empty party slot {}", slot);
    return false;
}

// Searches all the lists of one hero. An unused place holds 0, so a caller that passes 0 finds
// free places and not a spell; knows_spell therefore rules out numbers below 1.
inline bool lists_hold(const SpellLists& lists, int spell_plus_1) {
    return std::ranges::any_of(lists, [&](const SpellList& list) {
        return std::ranges::find(list, spell_plus_1) != list.end();
    });
}

inline bool knows_spell(int slot, int spell_plus_1) {
    return spell_plus_1 >= 1 && lists_hold(spell_lists[nearest_party_slot(slot)], spell_plus_1);
}

inline bool forget_spell(int slot, int spell_plus_1) {
    SpellLists& lists = spell_lists[nearest_party_slot(slot)];
    // Must be asked before the loop below, which wipes out what it looks for.
    const bool was_there = lists_hold(lists, spell_plus_1);
    // Each copy in each list becomes 0 where it stands. The other spells keep their places, so
    // positions used with read_spell_entry stay right.
    for (SpellList& list : lists) std::ranges::replace(list, spell_plus_1, 0);
    return was_there;
}

// All three numbers have to be in range, and none is moved to the nearest valid one, since a
// corrected write would overwrite some other spell.
inline bool is_spell_place(int slot, int list, int place) {
    return is_party_slot(slot) && in_range(list, 0, spell_list_count - 1) &&
           in_range(place, 0, spells_per_list - 1);
}

// A 0 means either an unused place or numbers that name no place.
inline int read_spell_entry(int slot, int list, int place) {
    return is_spell_place(slot, list, place) ? spell_lists[slot][list][place] : 0;
}

// Writing 0 empties the place, and a negative number is dropped. No learning condition is tested
// here, and a spell that the hero already has can be written again.
inline void write_spell_entry(int slot, int list, int place, int spell_plus_1) {
    if (is_spell_place(slot, list, place) && spell_plus_1 >= 0) {
        spell_lists[slot][list][place] = spell_plus_1;
    }
}

// The slot is checked before the level, so when both are wrong only the slot's check runs. Levels
// count from 0, and the highest is spell_level_count - 1.
inline bool valid_mp_level(int slot, int level, std::string_view context) {
    return valid_hero_party(slot, context) &&
           check_arg_range(level, 0, spell_level_count - 1, context, "mp level");
}

inline int get_level_mp(int slot, int level) {
    return valid_mp_level(slot, level, "get level mp") ? level_mp[slot][level] : 0;
}

// The charges are stored as given, without comparing them with any maximum.
inline void set_level_mp(int slot, int level, int charges) {
    if (valid_mp_level(slot, level, "set level mp")) level_mp[slot][level] = charges;
}

// This one takes the attack's own number. Caster -1 is nobody in particular.
inline bool cure_outside_battle(int attack, int target, int caster) {
    constexpr std::string_view context = "outside battle cure";
    // The attack starts at 0 here, with no shift by one. Only the caster's check is given `none`
    // as an extra allowed value; the target must be a real party slot.
    if (!check_arg_range(attack, 0, gen[Gen::last_attack], context, "attack ID") ||
        !valid_hero_party(target, context) || !valid_hero_party(caster, context, none)) {
        return false;
    }
    std::optional<PartySlot> aimed_at = target;
    // The caster `none` becomes an empty optional, so that it is never taken for a slot number.
    return outside_battle_cure(attack, aimed_at,
                               caster == none ? std::nullopt : std::optional(caster));
}

constexpr std::array spell_commands = {
    entry<CommandId::teach_spell, teach_spell>,
    entry<CommandId::can_learn_spell, could_learn_spell>,
    entry<CommandId::knows_spell, knows_spell>,
    entry<CommandId::forget_spell, forget_spell>,
    entry<CommandId::read_spell_entry, read_spell_entry>,
    entry<CommandId::write_spell_entry, write_spell_entry>,
    entry<CommandId::level_mp, get_level_mp>,
    entry<CommandId::set_level_mp, set_level_mp>,
    entry<CommandId::outside_battle_cure, cure_outside_battle>,
};

}  // namespace keldrave::commands
