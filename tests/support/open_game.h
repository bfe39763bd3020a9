// Opens a built game without the program's start-up, for tests of the layers below the world.
#pragma once

#include "gamebuilder/game_builder.h"

namespace keldrave::test {

using builder::GameBuilder;

// The game with the player's own font, unless it has been given another.
GameBuilder with_built_in_font(const GameBuilder& game);

// Writes the game into the folder "game.rpgdir", in place of any earlier one, and points `work_dir`
// and `game_base` at it and `temp_dir` at an empty folder. Nothing is loaded.
void place_game(const GameBuilder& game);

// Places the game; loads its general data, font, palette and interface colours; and puts its
// scripts, enemies and formations into `temp_dir`. It upgrades nothing, and no hero joins.
void open_game(const GameBuilder& game = {});

}  // namespace keldrave::test
