// The game's random numbers. Rules draw them in a fixed order, so a seed decides a whole battle.
#pragma once

#include <cstdint>

namespace keldrave {

// A small generator that gives the same sequence on every platform.
struct RandomGenerator {
    std::uint64_t state = 0;
};

// The next value in [0, 1).
double random_fraction(RandomGenerator& generator);

// The rest use the generator that the whole game shares.
void seed_random(std::uint64_t seed);
double random_fraction();

// floor(random_fraction() * n). It takes one draw whatever n is.
int random_below(int n);

// True so many times in a hundred. It takes one draw too.
bool random_chance(int percent);

}  // namespace keldrave
