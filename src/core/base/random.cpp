/*
 * Advances a counter by a fixed step for each draw and mixes its bits into a fraction; the
 * whole-number draws are built on that one function.
 */
#include "core/base/random.h"

#include <cmath>

namespace keldrave {
namespace {

RandomGenerator game_generator;

}  // namespace

// SplitMix64, of which the top 53 bits fill a double exactly.
double random_fraction(RandomGenerator& generator) {
    generator.state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = generator.state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    // The largest result is 1 - 2^-53, so 1 itself is never reached.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

void seed_random(std::uint64_t seed) {
    game_generator.state = seed;
}

double random_fraction() {
    return random_fraction(game_generator);
}

int random_below(int n) {
    return static_cast<int>(std::floor(random_fraction() * n));
}

// The roll is 0..99, so 0 percent never succeeds and 100 always does.
bool random_chance(int percent) {
    return random_below(100) < percent;
}

}  // namespace keldrave
