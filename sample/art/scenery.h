// Turns the plan of a map into its layers, walls and tile sets. The three layers are painted as
// whole pictures and then cut up, so nobody numbers a tile by hand.
#pragma once

#include "sample/art/terrain.h"

namespace keldrave::sample {

// How long a map shows its name.
constexpr int map_name_ticks = 75;

// What a character of a plan stands for. It marks the bottom left tile of its prop.
struct Feature {
    Ground ground = Ground::lawn;
    Grid prop;
    int solid_rows = 1;  // from the bottom; walkers pass behind the rest, or over all if it is 0
};

struct Plan {
    Art rows;
    std::map<char, Feature> features;
    bool underground = false;
};

// The shore is walled off. Water has the vehicle bit A, and where a boat may land the bit B.
Map& lay_out(GameBuilder& game, int map_id, const Plan& plan);

}  // namespace keldrave::sample
