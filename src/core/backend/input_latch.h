// Turns a back-end's input events into states that can be looked at now and then, from any thread,
// without missing a press that came and went between two looks.
#pragma once

#include <array>
#include <mutex>
#include <optional>

#include "core/backend/raw_input.h"

namespace keldrave {

class InputLatch {
public:
    void key_changed(Key key, bool down);
    void buttons_changed(int buttons, bool down);
    void pointer_moved(Point position);
    void wheel_turned(int notches);

    // Every press is down in at least one look, and up in one before the next press shows.
    KeySet look_at_keys();

    // The same for the buttons. Nothing until the pointer has been seen.
    std::optional<MouseReading> look_at_mouse();

private:
    struct Switch {
        int holders = 0;  // several keys of a keyboard can share one scancode
        int unseen_presses = 0;
        bool seen_down = false;

        void change(bool down);
        bool look();
    };

    std::mutex mutex_;
    std::array<Switch, scancode_count> keys_;
    std::array<Switch, 3> buttons_;
    std::optional<Point> pointer_;
    int wheel_ = 0;
};

}  // namespace keldrave
