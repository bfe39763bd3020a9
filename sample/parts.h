// The parts that the game is put together from, each in the file of its name.
#pragma once

#include "gamebuilder/game_builder.h"
#include "sample/ids.h"

namespace keldrave::sample {

using namespace builder;

// art/
void add_palette(GameBuilder& game);
void add_backdrops(GameBuilder& game);
void add_walkers(GameBuilder& game);
void add_fighters(GameBuilder& game);
void add_monsters(GameBuilder& game);
void add_effects(GameBuilder& game);

// audio/
void add_songs(GameBuilder& game);
void add_sounds(GameBuilder& game);

// rules/
void add_attacks(GameBuilder& game);
void add_items(GameBuilder& game);
void add_heroes(GameBuilder& game);
void add_enemies(GameBuilder& game);

// story/
void add_village(GameBuilder& game);
void add_inn(GameBuilder& game);
void add_island(GameBuilder& game);
void add_cave(GameBuilder& game);
void add_menus(GameBuilder& game);

}  // namespace keldrave::sample
