// The curves along which heroes grow. All of them take any level at all, and saturate.
#pragma once

#include "data/party/party_tables.h"

namespace keldrave {

constexpr int max_level = 99;

// From `at_level_0` to `at_level_99` and on beyond; 0 for a negative level.
int stat_at_level(int level, int at_level_0, int at_level_99);

// The value, or the game's cap on that stat if it has a lower one.
int capped_stat(int stat, int value);

// What it takes to get from this level to the next.
int exp_for_next_level(int level);

// What it takes to get from level 0 to this one.
int exp_to_reach_level(int level);

// The charges of a rested hero.
LevelMp level_mp_at_level(int level);

}  // namespace keldrave
