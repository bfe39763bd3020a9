#include "core/input/joystick_controls.h"

#include <algorithm>

#include "core/input/controls.h"
#include "core/input/input_hooks.h"
#include "core/input/joystick.h"

namespace keldrave {
namespace {

// The values that a joystick gives to a control.
constexpr int held = 1;
constexpr int repeated = 2;
constexpr int first_press = 3;

constexpr int stick_limit = 100;

// A button gives its control a press in one tick and a hold in the next.
enum class ButtonPhase { idle, down, press, hold };

ButtonPhase use_phase = ButtonPhase::idle;
ButtonPhase menu_phase = ButtonPhase::idle;

bool read_first_marked_joystick() {
    for (int id = 0; id < joystick_count; ++id) {
        if (joy_buttons[id]) return joy_buttons[id] = read_joystick(id);
    }
    return false;
}

// A stick that stays pushed presses its direction in every other tick.
void push_direction(Control direction, Control previous) {
    switch (controls[previous]) {
        case first_press: controls[direction] = direction == Control::up ? repeated : held; break;
        case repeated: controls[direction] = held; break;
        case held: controls[direction] = repeated; break;
        default: controls[direction] = first_press; break;
    }
}

// Even a centred stick is below a threshold that lies beyond its range.
bool below_threshold(int axis, int threshold) {
    return threshold <= stick_limit && axis < threshold;
}

void read_stick() {
    const JoystickRecord& stick = joy_calibration.last_read;
    const StickThresholds& threshold = joy_calibration.thresholds;
    if (below_threshold(stick.y, threshold.up)) push_direction(Control::up, Control::previous_up);
    if (stick.y > threshold.down) push_direction(Control::down, Control::previous_down);
    if (below_threshold(stick.x, threshold.left)) {
        push_direction(Control::left, Control::previous_left);
    }
    if (stick.x > threshold.right) push_direction(Control::right, Control::previous_right);
}

bool button_down(std::optional<int> button) {
    return button && joy_calibration.last_read.button_down[*button];
}

ButtonPhase go_on_pressing(Control control, ButtonPhase phase) {
    const bool pressing = phase == ButtonPhase::press;
    controls[control] = pressing ? repeated : held;
    return pressing ? ButtonPhase::hold : ButtonPhase::idle;
}

// Held down, it presses use in every third tick.
void read_use_button() {
    if (use_phase != ButtonPhase::idle) {
        use_phase = go_on_pressing(Control::use, use_phase);
    } else if (button_down(joy_calibration.use_button)) {
        use_phase = ButtonPhase::press;
    }
}

// Held down, it presses menu; let go, it presses cancel once.
void read_menu_button() {
    const bool down = button_down(joy_calibration.menu_button);
    if (menu_phase == ButtonPhase::idle) {
        if (down) menu_phase = ButtonPhase::down;
    } else if (menu_phase == ButtonPhase::down) {
        controls[Control::menu] = repeated;
        if (!down) menu_phase = ButtonPhase::press;
    } else {
        menu_phase = go_on_pressing(Control::cancel, menu_phase);
    }
}

}  // namespace

void read_joystick_controls() {
    if (!read_first_marked_joystick() || !input_hooks.joystick_in_use()) return;
    read_stick();
    read_use_button();
    read_menu_button();
    std::copy(&controls[Control::up], &controls[Control::use], &controls[Control::previous_up]);
}

}  // namespace keldrave
