// Runs the whole program on the scripted back-end, inside a Sandbox.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "support/keys.h"

namespace keldrave::fuzz {

// Asked at the end of every tick. When it has no more keys, the window is closed.
using KeySource = std::function<std::optional<std::uint8_t>()>;

// Returns when the program has ended. A script that never waits gets the window closed on it early.
// It is a finding when the program goes on after that, or looks away from the window for long.
void play(const std::string& game, const KeySource& next_key);
void play(const std::string& game, const Keys& keys);

}  // namespace keldrave::fuzz
