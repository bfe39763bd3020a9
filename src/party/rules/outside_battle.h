// Attacks used outside battle, mostly cures: whom they can be aimed at and what they do.
//
// An attack is named here by its own number. `spread` is the number of targets when the attack goes
// to all of them, and 0 when it goes to one.
#pragma once

#include <optional>

#include "data/party/party_tables.h"

namespace keldrave {

// For an item that only teaches a spell: any living hero will do.
constexpr int no_attack = -1;

// Any slot and attack number will do.
bool is_valid_target(PartySlot slot, int attack);

// Among the active party.
int count_valid_party_targets(int attack);

// Both search the active party once round. The first starts at `from`, the second one step (-1 or
// 1) away from it.
std::optional<PartySlot> first_valid_target(int attack, PartySlot from = 0);
std::optional<PartySlot> next_valid_target(int attack, std::optional<PartySlot> from, int step);

// Applies the attack to the target, or with a spread to every valid active hero, and returns
// whether it reached anyone. If so, a target who is no longer valid gives way to the next.
bool outside_battle_cure(int attack, std::optional<PartySlot>& target,
                         std::optional<PartySlot> caster, int spread = 0);

// Without a caster, as for an item, the attack has the average stats of the active party behind it.
void apply_outside_battle_attack(std::optional<PartySlot> caster, PartySlot target, int attack,
                                 int spread);

}  // namespace keldrave
