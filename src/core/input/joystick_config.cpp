// "joyset.ini": lines of key=value beside the program. It numbers the buttons 0 and 1.

#include <fmt/core.h>

#include "core/backend/system.h"
#include "core/base/debug_log.h"
#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/files/files.h"
#include "core/input/frame_timing.h"
#include "core/input/input_hooks.h"
#include "core/input/joystick.h"

namespace keldrave {
namespace {

constexpr int max_lines = 100;
// Characters taken after the "=", counted before the blanks are trimmed; the rest is cut off.
constexpr int max_value_length = 32;

struct ThresholdSetting {
    std::string_view key;
    // A pointer to the member lets loading and saving share one table.
    int StickThresholds::*threshold;
};

constexpr std::array<ThresholdSetting, 4> threshold_settings{{
    {"UPTHRESH", &StickThresholds::up},
    {"DOWNTHRESH", &StickThresholds::down},
    {"LEFTTHRESH", &StickThresholds::left},
    {"RIGHTTHRESH", &StickThresholds::right},
}};

struct ButtonSetting {
    std::string_view key;
    std::optional<int> JoystickCalibration::*button;
};

constexpr std::array<ButtonSetting, 2> button_settings{{
    {"USEBUTTON", &JoystickCalibration::use_button},
    {"MENUBUTTON", &JoystickCalibration::menu_button},
}};

Path config_file() {
    return executable_folder() / "joyset.ini";
}

// A line that matches no key, such as the "#" heading, changes nothing. When a key comes twice,
// the later line wins.
void apply_line(std::string_view line) {
    for (const auto& [key, threshold] : threshold_settings) {
        if (const auto value = match_ini_key(line, key)) {
            joy_calibration.thresholds.*threshold = parse_int(*value);
        }
    }
    for (const auto& [key, button] : button_settings) {
        if (const auto value = match_ini_key(line, key)) {
            // Limited because it is used as an index into button_down: 5 becomes 1.
            joy_calibration.*button = clamp(parse_int(*value), 0, 1);
        }
    }
}

}  // namespace

// The line "upthresh= 42 " with the key "UPTHRESH" gives "42". Blanks before the key or before the
// "=" prevent a match.
std::optional<std::string> match_ini_key(std::string_view line, std::string_view key) {
    const std::string start = std::string(key) + '=';
    if (upper_case(line.substr(0, start.size())) != start) return std::nullopt;
    // The match above shows that the line is at least as long as the start, without which substr
    // would throw.
    const std::string_view value = line.substr(start.size(), max_value_length);
    return upper_case(without_outer_blanks(value));
}

void load_joystick_config() {
    // Without a file the thresholds and buttons stay as they are, and the joystick hook is not
    // called.
    if (!file_exists(config_file())) return;
    const std::vector<std::string> lines = read_lines(config_file());
    for (int i = 0; i < max_lines && i < std::ssize(lines); ++i) apply_line(lines[i]);
    setwait(speed_control);
    dowait();
    input_hooks.start_using_joystick();
}

void save_joystick_config() {
    std::string text = "#Joystick/gamepad configuration\r\n";
    for (const auto& [key, threshold] : threshold_settings) {
        text += fmt::format("{}={}\r\n", key, joy_calibration.thresholds.*threshold);
    }
    for (const auto& [key, button] : button_settings) {
        // A button that was not chosen gets no line, so loading the file leaves it alone. The test
        // is for a value, so button 0 is written.
        if (const auto number = joy_calibration.*button) {
            text += fmt::format("{}={}\r\n", key, *number);
        }
    }
    // A failure is only logged, and the calibration still holds for this run.
    if (!replace_file(config_file(), text)) {
        debug_log("save_joystick_config: cannot write {}", config_file().string());
    }
}

}  // namespace keldrave
