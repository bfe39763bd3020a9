// Chance for the mutator and the seeds, apart from the game's own.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/base/random.h"

namespace keldrave::fuzz {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_{seed} {}

    int below(std::int64_t n) {
        return static_cast<int>(random_fraction(generator_) * static_cast<double>(n));
    }

    bool one_in(int n) { return below(n) == 0; }

    auto among(const auto& choices) { return choices[below(std::ssize(choices))]; }

private:
    RandomGenerator generator_;
};

}  // namespace keldrave::fuzz
