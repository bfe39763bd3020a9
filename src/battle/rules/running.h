// Running away. The player holds the cancel key, and the chance grows for as long as it is held.
#pragma once

#include "battle/state/battle_state.h"

namespace keldrave {

// The party is gone once `flee_timer` has passed this.
constexpr int flee_ticks = 10;

// Whether an enemy that allows no escape is present.
bool forbid_running(const BattleState& battle);

// Acts on `run_counter` and on whether the key is still held.
void try_run_away(BattleState& battle);

// Ends the attempt: the heroes turn back.
void stop_running(BattleState& battle);

// The escape that an attack brings about. It succeeds unless it is forbidden.
void run_away_at_once(BattleState& battle);

// One tick of the party leaving the screen, once it has got away. True when it is gone.
bool advance_flight(BattleState& battle);

}  // namespace keldrave
