// What attacks cost: MP, HP, money, items and the charges of level MP.
#pragma once

#include <optional>

#include "battle/state/battle_state.h"

namespace keldrave {

// HP and money are never lacking. `spell_level` is given for a spell that is paid with level MP.
bool can_afford(const BattleState& battle, const AttackData& attack, CombatantId id,
                std::optional<int> spell_level = std::nullopt);

// Takes from the attacker whatever the attack being performed has not cost it yet.
void pay_for_attack(BattleState& battle, CombatantId attacker);

// Adds to `usable_slots` those whose item has an attack for battles.
void mark_usable_items(BattleState& battle);

}  // namespace keldrave
