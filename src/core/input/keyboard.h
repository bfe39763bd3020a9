// The keyboard, one tick at a time. A thread latches every press; poll_keys takes them over.
#pragma once

#include "core/backend/scancodes.h"

namespace keldrave {

// The bits of a key's state. A state above 1 therefore means "pressed this tick".
constexpr int key_bit_down = 1;
constexpr int key_bit_pressed = 2;  // a new press or an auto-repeat
constexpr int key_bit_new = 4;      // a new press

// Its state is 1 in the tick in which the request to close the window arrived.
constexpr int close_scancode = -1;

// Counted in polls. 0 selects the default.
struct KeyRepeat {
    int wait = 0;
    int rate = 0;
};

// Called once in each tick, before any key is asked for. It also serves the keys of the frame-rate
// overlay and the page viewer.
void poll_keys();

// The state in this tick; 0 for a number that is no scancode.
int key_state(int scancode, KeyRepeat repeat = {});

inline int key_state(Key key) {
    return key_state(to_int(key));
}

// Held, or tapped since the last tick.
inline bool key_down(Key key) {
    return key_state(key) > 0;
}

// A new press or an auto-repeat.
inline bool key_pressed(Key key) {
    return key_state(key) > key_bit_down;
}

inline bool key_newly_pressed(Key key) {
    return (key_state(key) & key_bit_new) != 0;
}

// Either of the two.
inline bool shift_down() {
    return key_down(Key::left_shift) || key_down(Key::right_shift);
}

// The lowest scancode in first..last that is pressed; Key::none when there is none.
Key first_pressed_key(int first = 1, int last = scancode_count - 1);

// Hides the key for the rest of this tick. If it stays held it counts as a new press again.
void clear_key(Key key);

// Both wait for a press made after the call, and end the program when the window is closed.
Key wait_for_key();
Key wait_for_plain_key(bool include_modifiers = false);

// For start-up, while the input thread is not running: no key is down.
void reset_keys();

// The input thread's look at the keys. The caller holds input_mutex.
void latch_keys();

}  // namespace keldrave
