// The crowded game's heroes, items, shops, attacks and enemies.
#pragma once

#include "gamebuilder/game_builder.h"

namespace keldrave::fuzz {

constexpr int item_count = 12;
constexpr int formation_count = 4;

void add_crowded_rules(builder::GameBuilder& game);

}  // namespace keldrave::fuzz
