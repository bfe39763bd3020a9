// The open menus of a battle, and the arrows over the hero and the targets.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// `hero` is the `menu_hero`.
void draw_battle_menus(const BattleState& battle, CombatantId hero);

}  // namespace keldrave
