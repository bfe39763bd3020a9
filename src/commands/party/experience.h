// Commands on levels and experience.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "party/rules/growth.h"
#include "party/rules/levels.h"
#include "script/command_state.h"

namespace keldrave::commands {

// A bad slot or a negative level returns before last_exp_hero_slot changes, so spell_learned goes
// on answering for the earlier hero.
inline void change_level(int slot, int level, bool forget) {
    if (!is_party_slot(slot) || level < 0) return;
    last_exp_hero_slot = slot;
    set_hero_level(slot, level, ForgetSpells{forget});
}

inline void set_total_experience(int slot, int total, bool forget) {
    if (!is_party_slot(slot) || total < 0) return;
    last_exp_hero_slot = slot;
    set_hero_exp_total(slot, total, ForgetSpells{forget});
}

// The slot must hold a hero before the hit points count, so that an empty slot never takes a
// share.
inline bool gets_a_share(PartySlot slot) {
    return holds_hero(slot) && party_stats[slot].current[Stat::hp] > 0;
}

// Among the living heroes of the active party.
inline void share_experience(int amount) {
    // Counted once before the loop, so that each sharer's part has the same divisor. With no
    // sharers it is 0, but then the division below is never reached.
    const auto sharers = std::ranges::count_if(active_hero_slots(), gets_a_share);
    for (PartySlot slot = 0; slot < active_party_size; ++slot) {
        if (gets_a_share(slot)) {
            // The division is done in floating point so that there is a fraction to round: 200
            // among three heroes is 66.67 and gives 67 each, where whole numbers would give 66.
            add_hero_exp(slot, round_half_even(amount / static_cast<double>(sharers)));
        } else {
            add_no_exp(slot);
        }
        // Runs for those without a share too, and after the experience has been entered.
        apply_level_gain(slot);
    }
}

// The slot is remembered before it is checked. A gift to the whole party therefore stores -1, and
// spell_learned then answers for active slots only. A gift to one slot does not ask whether the
// hero is alive.
inline void give_experience(int slot, int amount) {
    constexpr int whole_active_party = -1;
    last_exp_hero_slot = slot;
    if (slot == whole_active_party) {
        share_experience(amount);
    } else if (is_party_slot(slot)) {
        add_hero_exp(slot, amount);
        apply_level_gain(slot);
    }
}

inline int levels_gained(int slot) {
    return party_stats[nearest_party_slot(slot)][HeroValue::levels_gained];
}

// The n-th attack that the last change of level taught.
inline int spell_learned(int slot, int n) {
    // A hero in reserve is answered for only if the last command on experience or level named that
    // slot.
    if (!is_party_slot(slot) || (!is_active_slot(slot) && slot != last_exp_hero_slot)) return 0;
    const std::vector<int> attacks = learned_spells(slot);
    // The special value how_many asks for the length of the list; another n asks for one entry.
    return n == how_many ? static_cast<int>(attacks.size()) : entry_or(attacks, n);
}

inline int total_experience(int slot) {
    return is_party_slot(slot) ? hero_exp_total(slot) : 0;
}

inline int experience_needed(int slot) {
    return is_party_slot(slot) ? hero_exp_missing(slot) : 0;
}

constexpr std::array experience_commands = {
    entry<CommandId::set_hero_level, change_level>,
    entry<CommandId::set_total_experience, set_total_experience>,
    entry<CommandId::give_experience, give_experience>,
    entry<CommandId::levels_gained, levels_gained>,
    entry<CommandId::spell_learned, spell_learned>,
    entry<CommandId::total_experience, total_experience>,
    entry<CommandId::experience_needed, experience_needed>,
    entry<CommandId::experience_for_level, exp_to_reach_level>,
};

}  // namespace keldrave::commands
