// Commands that look at the keyboard and the mouse as this tick found them, and at the joysticks.
#pragma once

#include <array>
#include <cmath>

#include "commands/common/entry.h"
#include "core/backend/display.h"
#include "core/backend/gfx.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/input/mouse.h"

namespace keldrave::commands {

// The very last scancode has never been allowed here.
inline int read_key(int scancode) {
    if (in_range(scancode, 0, scancode_count - 2)) {
        return key_state(scancode) & (key_bit_down | key_bit_pressed);
    }
    debug_log("invalid scancode keyval({})", scancode);
    return 0;
}

constexpr int joystick_button_count = 16;

// One that does not answer is at rest.
inline JoystickReading nearest_joystick(int id) {
    constexpr int last_joystick = 3;
    return gfx_read_joystick(clamp(id, 0, last_joystick)).value_or(JoystickReading{});
}

// Buttons count from 1.
inline bool joystick_button(int button, int id) {
    const int bit = clamp(button, 1, joystick_button_count) - 1;
    return (nearest_joystick(id).buttons >> bit & 1) != 0;
}

// Axis 0 is x and axis 1 is y. At full tilt it yields `scale` or its negative.
inline int joystick_axis(int axis, int scale, int id) {
    constexpr double full_tilt = 100;
    const JoystickReading stick = nearest_joystick(id);
    const double tilt = axis <= 0 ? stick.x : stick.y;
    return round_half_even(std::floor(tilt * scale / full_tilt));
}

// After the scancodes come a joystick's buttons, then its left, right, up and down.
inline bool key_is_held(int key, int id) {
    constexpr int first_button = scancode_count;
    constexpr int first_tilt = first_button + joystick_button_count;
    constexpr int half_tilt = 50;
    if (key < first_button) return key >= 1 && key_state(key) != 0;
    if (key < first_tilt) return joystick_button(key - first_button + 1, id);

    const JoystickReading stick = nearest_joystick(id);
    return entry_or(std::array{-stick.x, stick.x, -stick.y, stick.y}, key - first_tilt) >=
           half_tilt;
}

inline int nearest_column(int x) {
    return clamp(x, 0, screen_width - 1);
}

inline int nearest_row(int y) {
    return clamp(y, 0, screen_height - 1);
}

inline void confine_mouse(int xmin, int xmax, int ymin, int ymax) {
    set_mouse_area(nearest_column(xmin), nearest_column(xmax), nearest_row(ymin),
                   nearest_row(ymax));
    mouse_state = read_mouse();
}

inline bool start_mouse() {
    confine_mouse(0, screen_width - 1, 0, screen_height - 1);
    return mouse_available();
}

inline void put_mouse(int x, int y) {
    move_mouse(nearest_column(x), nearest_row(y));
    mouse_state = read_mouse();
}

inline int mouse_x() {
    return mouse_state.x;
}

inline int mouse_y() {
    return mouse_state.y;
}

inline bool mouse_button(int button) {
    return (mouse_state.buttons & entry_or(std::array{mouse_left, mouse_right}, button)) != 0;
}

constexpr std::array input_commands = {
    entry<CommandId::key_state, read_key>,
    entry<CommandId::key_is_held, key_is_held>,
    entry<CommandId::joystick_button, joystick_button>,
    entry<CommandId::joystick_axis, joystick_axis>,
    entry<CommandId::start_mouse, start_mouse>,
    entry<CommandId::set_mouse_area, confine_mouse>,
    entry<CommandId::move_mouse, put_mouse>,
    entry<CommandId::mouse_x, mouse_x>,
    entry<CommandId::mouse_y, mouse_y>,
    entry<CommandId::mouse_button, mouse_button>,
};

}  // namespace keldrave::commands
