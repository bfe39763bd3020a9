// The input of the three targets that play a game. Its bytes are a header of two choices and three
// 16-bit counts, then that many keys, patches and statements; what is missing reads as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "support/keys.h"
#include "support/patches.h"
#include "support/program.h"

namespace keldrave::fuzz {

struct Scenario {
    std::uint8_t edition = 0;  // which of the target's games
    std::uint8_t opening = 0;  // where play begins
    Keys keys;
    std::vector<Patch> patches;
    std::vector<Statement> statements;
};

Scenario read_scenario(std::span<const std::uint8_t> input);
std::vector<std::uint8_t> scenario_bytes(const Scenario& scenario);

// How much a target's inputs have of each part, at most.
struct Recipe {
    int keys = 0;
    int patches = 0;
    int statements = 0;
};

constexpr Recipe game_recipe = {.keys = 400, .patches = 40};
constexpr Recipe script_recipe = {.keys = 100, .patches = 2, .statements = 240};
constexpr Recipe save_recipe = {.keys = 200, .patches = 6};

Scenario random_scenario(const Recipe& recipe, Dice& dice);

// For LLVMFuzzerCustomMutator. A run is dear, so each mutation changes many things at once.
std::size_t mutate_scenario(const Recipe& recipe, std::span<std::uint8_t> buffer, std::size_t size,
                            unsigned seed);

}  // namespace keldrave::fuzz
