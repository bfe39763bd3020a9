/*
 * Turns experience into levels, and levels into stats, spells and refills. This takes two steps:
 * add_hero_exp or a setter records the new level and `levels_gained`, then apply_level_gain
 * carries out the change, which may also be a loss. apply_level_gain does not reset
 * `levels_gained`, so calling it twice for one gain would grow the stats twice. It also marks the
 * spells learned, which learned_spells reports until the next change.
 */
#include "party/rules/levels.h"

#include <bitset>

#include "core/base/numbers.h"
#include "data/general/general_data.h"
#include "party/roster.h"
#include "party/rules/equipment.h"
#include "party/rules/growth.h"
#include "party/rules/spells.h"

namespace keldrave {
namespace {

// Marks the entries of each spell list that the last change of level filled.
using LearnedEntries = std::array<std::bitset<spells_per_list>, spell_list_count>;

// One row for each active slot and a last one shared by the whole reserve. For a reserve hero,
// learned_spells must therefore be asked before another reserve hero's level changes.
std::array<LearnedEntries, active_party_size + 1> learned_rows;

LearnedEntries& learned_entries(PartySlot slot) {
    return learned_rows[smaller(slot, first_reserve_slot)];
}

void spend_exp_on_levels(Experience& exp, int& level) {
    // What is left over stays in `gathered` towards the next level. `needed` must fit the level on
    // entry, as the first level is paid from it.
    while (exp.gathered >= exp.needed && level < max_level) {
        exp.gathered = saturating_sub(exp.gathered, exp.needed);
        exp.needed = exp_for_next_level(++level);
        if (level < 0) {
            // These all cost the same, and a script can make billions of them.
            const int skipped = smaller(-level, exp.gathered / exp.needed);
            // From level -1000 with 3000 gathered, the first step leaves level -999 and 2970; at
            // 30 a level, 99 more are skipped, to level -900. `needed` stays right even on
            // reaching level 0, which costs 30 as well.
            level += skipped;
            exp.gathered -= skipped * exp.needed;
        }
    }
}

StatValues equipment_bonuses(PartySlot slot) {
    StatValues total{};
    for (const int item_plus_1 : equipment[slot]) {
        const StatValues bonus = load_equipment(item_plus_1).stat_bonus;
        for (int stat = 0; stat < stat_count; ++stat) total[stat] += bonus[stat];
    }
    return total;
}

// Adds only the curve's difference, so that what equipment and scripts have added is kept.
void grow_maximum_stats(PartySlot slot, const HeroDef& hero) {
    StatBlock& stats = party_stats[slot];
    const int gained = stats[HeroValue::levels_gained];
    const int level = stats[HeroValue::level];
    // `gained` is negative after a loss, which puts the old level above the new one and makes the
    // maximum shrink.
    const int old_level = saturating_sub(level, gained);
    // With this option, the bonuses of what is worn are added again for every level gained: +5
    // over two levels gives +10 for good.
    const StatValues bonus_per_level =
        has_option(GameOption::level_up_bug) ? equipment_bonuses(slot) : StatValues{};

    for (int stat = 0; stat < stat_count; ++stat) {
        // Summed in 64 bits and cut only at the end, so that extreme values from scripts do not
        // overflow on the way. If the curve rises from 100 to 120, a maximum of 130 becomes 150.
        std::int64_t maximum = stats.maximum[stat];
        maximum += stat_at_level(level, hero.stat_base[stat], hero.stat_top[stat]);
        maximum -= stat_at_level(old_level, hero.stat_base[stat], hero.stat_top[stat]);
        maximum += std::int64_t{gained} * bonus_per_level[stat];
        stats.maximum[stat] = capped_stat(stat, saturate(maximum));
    }
}

void refill_hp(PartySlot slot) {
    party_stats[slot].current[Stat::hp] = party_stats[slot].maximum[Stat::hp];
}

void refill_mp(PartySlot slot) {
    party_stats[slot].current[Stat::mp] = party_stats[slot].maximum[Stat::mp];
    fill_level_mp(slot, party_stats[slot][HeroValue::level]);
}

Refilled refill_after_level_change(PartySlot slot) {
    const Refilled refilled{.hp = !has_option(GameOption::no_level_up_hp_refill),
                            .mp = !has_option(GameOption::no_level_up_mp_refill)};
    if (refilled.hp) refill_hp(slot);
    if (refilled.mp) refill_mp(slot);
    StatBlock& stats = party_stats[slot];
    // Starts at attack to leave out HP and MP, whose refill the game's options decide.
    for (int stat = to_int(Stat::attack); stat < stat_count; ++stat) {
        stats.current[stat] = stats.maximum[stat];
    }
    return refilled;
}

void match_spells_to_level(PartySlot slot, const HeroDef& hero, ForgetSpells forget) {
    const int level = party_stats[slot][HeroValue::level];
    for (int list = 0; list < spell_list_count; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            const HeroSpell& spell = hero.spells[list][entry];
            int& known = spell_lists[slot][list][entry];
            // Only empty entries are filled, so a spell that a script has put there is not
            // replaced.
            if (known == 0 && is_learned_by_level(spell, level)) {
                known = spell.attack;
                learned_entries(slot)[list].set(entry);
            }
            const bool too_early = spell.learn_condition > 0 && !is_learned_by_level(spell, level);
            // Forgets an entry only while it still holds the definition's own spell, and never one
            // whose learn condition is 0 or less.
            if (forget == ForgetSpells::yes && known == spell.attack && too_early) known = 0;
        }
    }
}

}  // namespace

void add_hero_exp(PartySlot slot, int amount) {
    int& level = party_stats[slot][HeroValue::level];
    const int old_level = level;
    // At the top level, further experience is not even gathered.
    if (holds_hero(slot) && level < max_level) {
        experience[slot].gathered = saturating_add(experience[slot].gathered, amount);
        spend_exp_on_levels(experience[slot], level);
    }
    // Written in every case, so an empty slot or a hero at the top level gets 0 and not the gain
    // of an earlier call.
    party_stats[slot][HeroValue::levels_gained] = saturating_sub(level, old_level);
}

void add_no_exp(PartySlot slot) {
    // For a hero who gets no share: apply_level_gain would otherwise repeat the last gain.
    party_stats[slot][HeroValue::levels_gained] = 0;
}

Refilled apply_level_gain(PartySlot slot, ForgetSpells forget) {
    // Comes before the early return, so that learned_spells reports nothing old when no level was
    // gained.
    learned_entries(slot) = {};
    if (party_stats[slot][HeroValue::levels_gained] == 0) return {};

    const HeroDef hero = load_hero_data(hero_in_slot(slot));
    grow_maximum_stats(slot, hero);
    // Stats and refills do not depend on the spells, but the level must already be the new one for
    // all three steps.
    match_spells_to_level(slot, hero, forget);
    return refill_after_level_change(slot);
}

std::vector<int> learned_spells(PartySlot slot) {
    std::vector<int> attacks;
    for (int list = 0; list < spell_list_count; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            if (!learned_entries(slot)[list][entry]) continue;
            // The lists hold attack numbers + 1. They are read as they are now, so ask before
            // anything else edits them.
            attacks.push_back(saturating_sub(spell_lists[slot][list][entry], 1));
        }
    }
    return attacks;
}

void clear_learned_spells() {
    learned_rows = {};
}

void start_level(PartySlot slot, int level) {
    party_stats[slot][HeroValue::level] = level;
    experience[slot] = {.gathered = 0, .needed = exp_for_next_level(level)};
}

void set_hero_level(PartySlot slot, int level, ForgetSpells forget) {
    StatBlock& stats = party_stats[slot];
    // Must precede start_level, which overwrites the old level.
    stats[HeroValue::levels_gained] = saturating_sub(level, stats[HeroValue::level]);
    start_level(slot, level);
    apply_level_gain(slot, forget);
}

void set_hero_exp_total(PartySlot slot, int total, ForgetSpells forget) {
    StatBlock& stats = party_stats[slot];
    const int old_level = stats[HeroValue::level];
    const int spent = exp_to_reach_level(old_level);
    const bool drops = total < spent;

    // Levels cannot be paid back, so a lower total starts again from level 0. At level 2, which
    // took 71, a total of 40 buys level 1 for 30 and leaves 10.
    if (drops) start_level(slot, 0);
    // `total` already includes what was gathered, and add_hero_exp adds to it.
    experience[slot].gathered = 0;
    add_hero_exp(slot, drops ? total : total - spent);
    // Replaces the gain that add_hero_exp stored, which counts from level 0 after a drop: the
    // example above would have 1 there instead of -1.
    stats[HeroValue::levels_gained] = saturating_sub(stats[HeroValue::level], old_level);
    apply_level_gain(slot, forget);
    // A hero who has dropped is not reported as having learned anything, even if an empty entry
    // was filled.
    if (drops) learned_entries(slot) = {};
}

int hero_exp_total(PartySlot slot) {
    const int spent = exp_to_reach_level(party_stats[slot][HeroValue::level]);
    return saturating_add(spent, experience[slot].gathered);
}

int hero_exp_missing(PartySlot slot) {
    return saturating_sub(experience[slot].needed, experience[slot].gathered);
}

void fill_level_mp(PartySlot slot, int level) {
    level_mp[slot] = level_mp_at_level(level);
}

void inn_restore_party() {
    for (const PartySlot slot : active_hero_slots()) {
        const bool is_dead = party_stats[slot].current[Stat::hp] <= 0;
        // Without the option, the inn revives the dead along with the rest.
        if (is_dead && has_option(GameOption::inn_skips_dead_heroes)) continue;
        refill_hp(slot);
        refill_mp(slot);
    }
}

}  // namespace keldrave
