// What the keys that work everywhere need from the layers above.
#pragma once

#include <functional>

namespace keldrave {

struct InputHooks {
    // Ends the program without a fade of the screen. It is expected to throw ProgramExit.
    std::function<void()> quit;

    std::function<void()> take_screenshot = [] {};

    // Whether the joystick is in use is part of the game's general data.
    std::function<bool()> joystick_in_use = [] { return false; };
    std::function<void()> start_using_joystick = [] {};
};

// Filled by the world at start-up.
extern InputHooks input_hooks;

// Calls the quit hook, and throws ProgramExit itself when there is none or it returns.
[[noreturn]] void quit_at_once();

// Ends the program if the window has ever been asked to close. Reading the controls, ending a
// frame and waiting for a key all do this; it is cheap enough for every step of a script.
void quit_if_close_requested();

}  // namespace keldrave
