// A loop that does nothing but read its input, for the tests of what it reads.
#pragma once

#include <functional>

#include "core/input/controls.h"
#include "core/input/frame_timing.h"
#include "core/input/keyboard.h"

namespace keldrave::test {

// Calls `act` in every tick, after the controls have been read.
inline std::function<void()> ticks(
    std::function<void()> act = [] {}, int frame_ms = 55) {
    return [act = std::move(act), frame_ms] {
        while (true) {
            setwait(frame_ms);
            poll_keys();
            read_controls();
            act();
            dowait();
        }
    };
}

}  // namespace keldrave::test
