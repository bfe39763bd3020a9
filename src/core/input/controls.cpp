/*
 * Builds each tick's control values from the keyboard and then from the joystick, which may
 * overwrite what the keys gave. read_controls serves the quit and full-screen keys first, and it
 * clears the old values before the pause key can end the tick early. The keys have to be polled
 * beforehand, as these functions read the result of that poll.
 */
#include "core/input/controls.h"

#include <algorithm>

#include "core/backend/gfx.h"
#include "core/input/input_hooks.h"
#include "core/input/joystick.h"
#include "core/input/joystick_controls.h"
#include "core/input/keyboard.h"

namespace keldrave {
namespace {

constexpr EnumArray<ControlKey, Key, 13> default_control_keys{
    {Key::up, Key::down, Key::left, Key::right, Key::space, Key::enter, Key::ctrl, Key::escape,
     Key::alt, Key::escape, Key::tab, Key::j, Key::comma}};

// The states of these entries of the key map, merged.
template <typename... Entries>
int mapped_state(Entries... entries) {
    // With 1 for held and more for pressed, the merged value is pressed if any key is: 1 | 2 gives
    // 3.
    return (key_state(control_keys[entries]) | ...);
}

bool exit_keys_pressed() {
    return key_down(Key::page_up) && key_down(Key::page_down) && key_pressed(Key::escape);
}

bool fullscreen_keys_pressed() {
    // One of the two must be newly pressed, so keeping both down does not switch again on an
    // auto-repeat.
    return key_down(Key::alt) && key_down(Key::enter) &&
           (key_newly_pressed(Key::alt) || key_newly_pressed(Key::enter));
}

bool calibration_keys_pressed() {
    return key_down(Key::ctrl) && key_pressed(control_keys[ControlKey::calibrate]);
}

void read_keyboard_controls() {
    controls[Control::up] = mapped_state(ControlKey::up);
    controls[Control::down] = mapped_state(ControlKey::down);
    controls[Control::left] = mapped_state(ControlKey::left);
    controls[Control::right] = mapped_state(ControlKey::right);
    controls[Control::use] = mapped_state(ControlKey::use_1, ControlKey::use_2, ControlKey::use_3);
    controls[Control::cancel] = mapped_state(ControlKey::cancel_1, ControlKey::cancel_2);
    controls[Control::menu] = mapped_state(ControlKey::menu_1, ControlKey::menu_2);
}

}  // namespace

EnumArray<Control, int, 14> controls;
EnumArray<ControlKey, Key, 13> control_keys = default_control_keys;

void read_controls() {
    quit_if_close_requested();
    if (exit_keys_pressed()) quit_at_once();
    if (fullscreen_keys_pressed()) toggle_fullscreen();
    clear_controls();
    if (key_down(Key::f12)) input_hooks.take_screenshot();
    // While it is down, the cleared controls stay at 0; extra, which clear_controls does not
    // touch, keeps its last value.
    if (key_down(Key::pause)) return;

    read_keyboard_controls();
    if (!input_hooks.joystick_in_use() && calibration_keys_pressed()) {
        calibrate_joystick();
        // Marks the joysticks that answer now, since read_joystick_controls passes over unmarked
        // ones.
        find_joysticks();
    }
    controls[Control::extra] = mapped_state(ControlKey::extra);
    read_joystick_controls();
}

void clear_controls() {
    // Stops before extra, so that the previous directions survive for the joystick's auto-repeat.
    std::fill_n(controls.begin(), to_int(Control::extra), 0);
}

void set_default_controls() {
    control_keys = default_control_keys;
    joy_calibration.thresholds = {};
}

bool confirm_key_pressed() {
    return key_pressed(Key::enter) || key_pressed(Key::space);
}

void toggle_fullscreen() {
    gfx_toggle_windowed();
}

}  // namespace keldrave
