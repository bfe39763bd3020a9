// Gives the battle's sprites their pictures, and with them their sizes. What cannot be loaded is
// logged, and its sprite is never drawn.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

constexpr int battle_backdrop_page = 2;
constexpr int packed_picture_page = 3;

void load_battle_backdrop(BattleState& battle, int backdrop);

void load_hero_picture(BattleState& battle, CombatantId hero);
void load_weapon_picture(BattleState& battle, CombatantId hero);

// By the enemy's record. A size that does not exist is taken as the nearest one.
void load_enemy_picture(BattleState& battle, CombatantId enemy);

// For all the attack sprites, by the attack being performed.
void load_attack_pictures(BattleState& battle);

}  // namespace keldrave
