// The controls: what the player means, whether it was said with a key or with a joystick.
#pragma once

#include "core/backend/scancodes.h"
#include "core/base/enum_array.h"

namespace keldrave {

enum class Control {
    up,
    down,
    left,
    right,
    use,
    cancel,
    menu,
    unused,
    extra,
    previous_up = 10,  // the directions as the joystick's last read left them
    previous_down,
    previous_left,
    previous_right,
};

// The entries of the key map.
enum class ControlKey {
    up,
    down,
    left,
    right,
    use_1,
    use_2,
    use_3,
    cancel_1,
    cancel_2,
    menu_1,
    menu_2,
    calibrate,  // together with Ctrl
    extra,
};

// This tick's values, as of key_state: 1 is held, and more than 1 is pressed.
extern EnumArray<Control, int, 14> controls;

extern EnumArray<ControlKey, Key, 13> control_keys;

// Held or pressed.
inline bool control_down(Control control) {
    return controls[control] > 0;
}

// A new press or an auto-repeat.
inline bool control_pressed(Control control) {
    return controls[control] > 1;
}

// Called once in each tick, after poll_keys. It also serves the keys that work everywhere: quit,
// full screen, screenshot and the joystick's calibration.
void read_controls();

// Sets the directions, use, cancel and menu to 0 for the rest of this tick.
void clear_controls();

// The default key map and joystick thresholds.
void set_default_controls();

// Whether Enter or Space is pressed.
bool confirm_key_pressed();

void toggle_fullscreen();

}  // namespace keldrave
