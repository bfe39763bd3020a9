/*
 * Fills the heroes' spell lists and takes the price of casting. Known spells stand at the same
 * list and entry as in the hero's definition, as attack number + 1 with 0 for an empty entry, so
 * learning means copying to the matching place. Casting is paid with MP or with a charge of the
 * entry's spell level, depending on the type of list, and the check and the payment share
 * can_pay_for.
 */
#include "party/rules/spells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "party/roster.h"

namespace keldrave {
namespace {

struct SpellPlace {
    int list = 0;
    int entry = 0;
};

std::vector<SpellPlace> places_awaiting(PartySlot slot, int attack_plus_1, int learn_condition) {
    // The unused entries of a definition would match "no spell", and so teach nothing as a success.
    if (attack_plus_1 <= 0) return {};
    const HeroDef hero = load_hero_data(hero_in_slot(slot));
    std::vector<SpellPlace> places;
    for (int list = 0; list < spell_list_count; ++list) {
        for (int entry = 0; entry < spells_per_list; ++entry) {
            const HeroSpell& spell = hero.spells[list][entry];
            // A place that is already filled does not count, so learning a known spell again fails
            // unless the definition has it in another, empty place.
            if (spell_lists[slot][list][entry] == 0 && spell.attack == attack_plus_1 &&
                spell.learn_condition == learn_condition) {
                places.push_back({list, entry});
            }
        }
    }
    return places;
}

// Returns a reference, through which pay_for_spell takes the charge.
int& charges_for(const ListedSpell& spell) {
    return level_mp[spell.caster][spell_level_of_entry(spell.entry)];
}

bool can_pay_for(const ListedSpell& spell) {
    if (spell.list_type == SpellListType::level_mp) return charges_for(spell) != 0;
    return party_stats[spell.caster].current[Stat::mp] >= spell_mp_cost(spell);
}

}  // namespace

bool is_learned_by_level(const HeroSpell& spell, int level) {
    // The condition is the level plus 1: 6 means level 5. The test for more than 0 keeps out
    // learned_from_item, which any level would otherwise satisfy.
    return spell.attack > 0 && spell.learn_condition > 0 && level >= spell.learn_condition - 1;
}

bool trylearn(PartySlot slot, int attack_plus_1, int learn_condition) {
    if (!holds_hero(slot)) {
        debug_log("trylearn fail on empty party slot {}", slot);
        return false;
    }
    const std::vector<SpellPlace> places = places_awaiting(slot, attack_plus_1, learn_condition);
    for (const auto& [list, entry] : places) spell_lists[slot][list][entry] = attack_plus_1;
    return !places.empty();
}

bool can_learn_spell(PartySlot slot, int attack_plus_1, int learn_condition) {
    return !places_awaiting(slot, attack_plus_1, learn_condition).empty();
}

int count_spells_in_list(PartySlot slot, int list) {
    return static_cast<int>(
        std::ranges::count_if(spell_lists[slot][list], [](int known) { return known > 0; }));
}

int menu_entry_of_spell_list(int list) {
    // Lists 0 to 3 become -1 to -4, which leaves 0 and above to other kinds of entries.
    return -(list + 1);
}

std::optional<int> spell_list_of_menu_entry(int menu_entry) {
    if (!in_range(menu_entry, -spell_list_count, -1)) return std::nullopt;
    return -menu_entry - 1;
}

bool is_spell_list_hidden(PartySlot slot, const HeroDef& hero, int list) {
    return hero.bits.has(HeroFlag::hides_empty_spell_lists) &&
           count_spells_in_list(slot, list) == 0;
}

int focus_mp_cost(int cost, int focus) {
    if (focus <= 0) return cost;
    // The reduction is rounded down in the caster's disfavour: a cost of 25 with a focus of 30
    // loses 7, not 7.5, and comes to 18. A focus of 0 has to be gone by now, as it would be a
    // divisor.
    const int reduced = round_half_even(cost - std::floor(cost / (100.0 / focus)));
    // Beyond 100 the percentage would take off more than the whole cost. It stops at 0 instead, so
    // that a spell never pays its caster for casting it, nor a spell that gives MP starts to cost.
    return clamp(reduced, smaller(cost, 0), larger(cost, 0));
}

int spell_mp_cost(const ListedSpell& spell) {
    return focus_mp_cost(spell.attack.mp_cost, party_stats[spell.caster].current[Stat::focus]);
}

bool can_cast_outside_battle(const ListedSpell& spell) {
    return spell.attack.has(AttackFlag::usable_outside_battle) &&
           party_stats[spell.caster].current[Stat::hp] != 0 && can_pay_for(spell);
}

bool pay_for_spell(const ListedSpell& spell) {
    if (!can_pay_for(spell)) return false;
    if (spell.list_type == SpellListType::level_mp) {
        charges_for(spell) = saturating_sub(charges_for(spell), 1);
    } else {
        // A negative cost gives MP, but only up to the maximum.
        StatBlock& stats = party_stats[spell.caster];
        const int left = saturating_sub(stats.current[Stat::mp], spell_mp_cost(spell));
        // With a cost of -5, 98 of 100 MP would become 103 and stops at 100. The limit holds for
        // ordinary costs too, so MP above the maximum drops to it with the first spell paid for.
        stats.current[Stat::mp] = smaller(left, stats.maximum[Stat::mp]);
    }
    return true;
}

}  // namespace keldrave
