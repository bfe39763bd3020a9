// The tests' window and input devices. Most tests reach them through the Driver.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/backend/display.h"
#include "core/backend/input_latch.h"

namespace keldrave::test {

struct ScriptedWindow {
    // What the program has done with it.
    std::optional<DisplayMode> mode;  // once it is open
    std::string title;
    bool pointer_hidden = false;
    std::array<std::uint8_t, screen_width * screen_height> page{};
    ColorTable uploaded_colors{};
    ColorTable colors_on_screen{};
    int frames_shown = 0;
    int palette_uploads = 0;
    std::vector<std::uint8_t> text_window;

    // What the player is doing.
    InputLatch input;
    std::array<std::optional<RawJoystick>, 4> joysticks;
    bool close_requested = false;

    // Called once, just after the next poll_keys has taken over the keys.
    std::function<void()> after_next_poll;

    // Called whenever the program asks whether the window is to close.
    std::function<void()> on_close_check;
};

extern ScriptedWindow scripted_window;

// A window that has never been opened, with nothing pressed or plugged in.
void reset_scripted_window();

}  // namespace keldrave::test
