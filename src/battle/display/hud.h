// What is written over the battlefield. Bars slide and captions age as they are drawn.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// Gives the status marks their usual characters where the game has chosen none.
void choose_status_marks();

// The width from which the hero's HP bar starts.
int initial_hp_bar_width(const BattleStats& stats);

// The heroes' rows, the attack's caption and the open menus; nothing after a victory.
void draw_battle_hud(BattleState& battle);

void draw_battle_caption(BattleState& battle);

// The count of the first running plot timer that has a flag and a string.
void draw_battle_timer();

void battle_debug_overlay(const BattleState& battle);

// Dims the picture on show and waits for a key.
void pause_battle();

}  // namespace keldrave
