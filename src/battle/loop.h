// The loop of a battle: in every tick its input, its rules and its picture.
#pragma once

#include <optional>

#include "battle/state/battle_state.h"

namespace keldrave {

enum class BattleEnding { victory, defeat, escape, timer };

// Acts on the keys that have just been polled and draws on `draw_page`, which holds the backdrop.
// When it ends the battle, its picture is not to be shown.
std::optional<BattleEnding> tick_battle(BattleState& battle);

// Ticks at the game's speed, from a battle that has been set up to its end. The screen fades in
// with the first frame.
BattleEnding run_battle_loop(BattleState& battle);

}  // namespace keldrave
