// Experience, the changes of level that it brings, and rest.
//
// An award has two steps: add_hero_exp (or add_no_exp) moves the level and counts the levels
// gained, and apply_level_gain then brings stats and spells into line.
#pragma once

#include <vector>

#include "data/party/party_tables.h"

namespace keldrave {

// A negative amount never lowers the level. An empty slot and a hero at the top level get nothing.
void add_hero_exp(PartySlot slot, int amount);

// For a hero who is passed over: counts no levels gained, so that the last ones are not applied
// again.
void add_no_exp(PartySlot slot);

// Whether a hero who drops in level loses the spells of the levels lost.
enum class ForgetSpells : bool { no, yes };

// What a change of level has refilled. A battle then sets its own copies of these, current and
// maximum, to the hero's new maximum.
struct Refilled {
    bool hp = false;
    bool mp = false;
};

Refilled apply_level_gain(PartySlot slot, ForgetSpells forget = ForgetSpells::no);

// The attacks (their own numbers) that the last apply_level_gain taught, in the order of the hero's
// lists. The whole reserve shares one record of this.
std::vector<int> learned_spells(PartySlot slot);
void clear_learned_spells();

// Puts the hero at the very beginning of a level. Stats and spells are left as they are.
void start_level(PartySlot slot, int level);

// Both apply the change themselves.
void set_hero_level(PartySlot slot, int level, ForgetSpells forget);
void set_hero_exp_total(PartySlot slot, int total, ForgetSpells forget);

// Counted from level 0.
int hero_exp_total(PartySlot slot);

// What is still lacking for the next level.
int hero_exp_missing(PartySlot slot);

void fill_level_mp(PartySlot slot, int level);

// Refills the HP, MP and level MP of the active party.
void inn_restore_party();

}  // namespace keldrave
