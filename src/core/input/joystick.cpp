/*
 * Holds the shared joystick state: both joysticks write to the one last_read, while joy_buttons
 * marks which of them answered.
 */
#include "core/input/joystick.h"

namespace keldrave {

JoystickCalibration joy_calibration;
std::array<bool, joystick_count> joy_buttons{};

bool read_joystick(int id) {
    const auto record = gfx_joystick_record(id);
    if (record) joy_calibration.last_read = *record;
    return record.has_value();
}

void find_joysticks() {
    for (int id = 0; id < joystick_count; ++id) joy_buttons[id] = read_joystick(id);
}

}  // namespace keldrave
