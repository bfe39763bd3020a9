// The spells that heroes know, and what casting them costs. Lists are 0..3 and entries 0..23.
#pragma once

#include <optional>

#include "data/combat/attacks.h"
#include "data/party/party_tables.h"

namespace keldrave {

// The learn condition of the spells that no level teaches.
constexpr int learned_from_item = 0;

// Whether the spell is one that comes with a level, and the level has been reached.
bool is_learned_by_level(const HeroSpell& spell, int level);

// Puts the spell into every empty entry for which the hero's definition has it with that condition.
// Returns whether there was one. Any slot number will do; one without a hero is logged.
bool trylearn(PartySlot slot, int attack_plus_1, int learn_condition);

// Whether trylearn would succeed. The slot must hold a hero.
bool can_learn_spell(PartySlot slot, int attack_plus_1, int learn_condition);

int count_spells_in_list(PartySlot slot, int list);

// A spell list as an entry of a battle menu, and the list 0..3 that an entry opens, if any.
int menu_entry_of_spell_list(int list);
std::optional<int> spell_list_of_menu_entry(int menu_entry);

// Whether the list is left out of the hero's menus for having no spell yet.
bool is_spell_list_hidden(PartySlot slot, const HeroDef& hero, int list);

// Focus is a percentage off the cost, which it takes to 0 at most.
int focus_mp_cost(int cost, int focus);

// Which of the level-MP counters pays for an entry.
constexpr int spell_level_of_entry(int entry) {
    return entry / (spells_per_list / spell_level_count);
}

// A spell as it stands in one of a hero's lists.
struct ListedSpell {
    PartySlot caster = 0;
    SpellListType list_type = SpellListType::mp;
    int entry = 0;
    AttackData attack;
};

// With the caster's focus.
int spell_mp_cost(const ListedSpell& spell);

// The attack allows it, the caster is alive and can pay.
bool can_cast_outside_battle(const ListedSpell& spell);

// Takes the MP or the charge outside battle. Returns false, and takes nothing, when it is lacking.
bool pay_for_spell(const ListedSpell& spell);

}  // namespace keldrave
