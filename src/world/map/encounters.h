// When a random battle comes, and against which formation.
#pragma once

#include <optional>

#include "data/map/formation_sets.h"

namespace keldrave {

// Steps take their tile's encounter rate off this, and a battle is due at 0.
extern int battle_countdown;

// The start-up reads these once for each game.
extern FormationSetRates formation_set_rates;

// The current map's, read whole as the map is entered.
extern Foemap foemap_file;

// The slot that gave the last battle. It runs on through battles, play-throughs and games.
extern int formation_slot_cursor;

void restart_battle_countdown();

// The set of the leader's tile, or of the vehicle being ridden. None below 1.
int formation_set_here();

// Lowers the countdown for one step, unless the screen has yet to fade in.
void count_step_towards_battle();

// Moves the cursor on by a random number of filled slots. Nothing when the set has none.
std::optional<int> pick_formation(const FormationSet& set);

}  // namespace keldrave
