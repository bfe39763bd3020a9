// The menus in which the player picks a hero's attack. Each acts on this tick's controls, and a
// choice queues the attack and starts the targeting.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Fills in the hero's menu and its captions, once the definition is there.
void build_hero_menu(BattleState& battle, CombatantId hero);

void open_hero_menu(BattleState& battle, CombatantId hero);

// `hero` is the `menu_hero`.
void battle_main_menu(BattleState& battle, CombatantId hero);
void battle_spell_menu(BattleState& battle, CombatantId hero);
void battle_item_menu(BattleState& battle, CombatantId hero);

}  // namespace keldrave
