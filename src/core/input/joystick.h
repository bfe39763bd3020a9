// The joysticks, their calibration, and the file "joyset.ini" that keeps it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/backend/gfx.h"

namespace keldrave {

constexpr int joystick_count = 2;

// The defaults lie beyond the stick's range of -100..100, and stand for "never calibrated".
struct StickThresholds {
    int up = 150;
    int down = 650;
    int left = 150;
    int right = 650;
};

struct JoystickCalibration {
    JoystickRecord last_read;
    StickThresholds thresholds;
    std::optional<int> use_button;  // 0 or 1
    std::optional<int> menu_button;
};

extern JoystickCalibration joy_calibration;

// Whether each joystick answered its last read.
extern std::array<bool, joystick_count> joy_buttons;

// Reads into joy_calibration.last_read, which stays as it is when the joystick does not answer.
bool read_joystick(int id);

// Reads both joysticks once to fill joy_buttons.
void find_joysticks();

// The calibration screen. Unless it is left with Escape it saves the settings and puts the
// joystick to use.
void calibrate_joystick();

// When the file exists, takes its settings, waits one frame and puts the joystick to use.
void load_joystick_config();
void save_joystick_config();

// The value of a line "key=value", trimmed and in capitals. `key` is given in capitals.
std::optional<std::string> match_ini_key(std::string_view line, std::string_view key);

}  // namespace keldrave
