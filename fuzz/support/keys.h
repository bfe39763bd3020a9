// What the player does, as one byte for each tick:
//
//   0..95      taps the key with that scancode; 0 does nothing
//   96..111    clicks in one of 16 places
//   112..127   moves the joystick
//   128..255   holds the key with scancode n - 128 for a dozen ticks
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/backend/scancodes.h"
#include "support/dice.h"

namespace keldrave::fuzz {

using Keys = std::vector<std::uint8_t>;

// Mostly the controls, now and then a debug key, and seldom anything at all.
std::uint8_t random_key(Dice& dice);
Keys random_keys(Dice& dice, int ticks);

// Works the scripted window's devices, and lets go of everything in the end.
class Hands {
public:
    ~Hands();

    // For the end of a tick.
    void press(std::uint8_t key);

private:
    void hold(int scancode, int ticks);
    void release_due_keys();

    std::array<int, scancode_count> ticks_left_{};
};

}  // namespace keldrave::fuzz
