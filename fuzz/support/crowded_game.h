// A small game that has one of nearly everything within a few ticks of its start.
//
// The kept inputs in regressions/ say where to damage this game, so a change to it blunts them.
#pragma once

#include "data/general/general_data.h"
#include "gamebuilder/game_builder.h"

namespace keldrave::fuzz {

builder::GameBuilder crowded_game();

// Scripts that give the party its heroes and goods and then go straight to a battle, a shop, a
// screen or another map. The first of them only sets the party up.
constexpr int first_opening = 100;
constexpr int opening_count = 32;

// Makes script `id` the one that the finished game runs for a new game or a loaded one.
void set_script(builder::Lumps& lumps, Gen word, int id);

// The scripts 1..this are those that its maps, NPCs, boxes, vehicles and menus set off.
constexpr int event_script_count = 8;

constexpr const char* coded_texts[] = {
    "Plain", "${H0} and ${P1}", "${C0}${V1}${S0}", "${S1}${S0}", "${H99}${P-1}${V99999}${S77}",
    "${"};

}  // namespace keldrave::fuzz
