// Keys, mouse and joysticks as the back-end reports them.
#pragma once

#include <bitset>

#include "core/backend/scancodes.h"
#include "core/base/geometry.h"

namespace keldrave {

// One bit for each scancode.
using KeySet = std::bitset<scancode_count>;

// The bits of a set of mouse buttons.
constexpr int mouse_left = 1;
constexpr int mouse_right = 2;
constexpr int mouse_middle = 4;

struct MouseReading {
    Point position;
    int wheel = 0;  // notches turned away from the player so far
    int buttons = 0;
};

struct RawJoystick {
    unsigned buttons = 0;  // bit n is set while button n + 1 is down
    double x = 0;          // -1..1
    double y = 0;
};

}  // namespace keldrave
