/*
 * Counts presses as events arrive and plays them back one look at a time. The event methods and
 * the two looks share one mutex, and a Switch relies on its caller holding it.
 */
#include "core/backend/input_latch.h"

#include "core/base/numbers.h"

namespace keldrave {

void InputLatch::Switch::change(bool down) {
    // Bounded, so that drumming on a key while the game is stalled does not play back for seconds.
    constexpr int max_unseen_presses = 8;
    if (!down) {
        // A release without a press must not push the count below zero, or the next press would
        // not bring it to 1 and would be lost.
        holders = larger(holders - 1, 0);
    } else if (++holders == 1) {
        unseen_presses = smaller(unseen_presses + 1, max_unseen_presses);
    }
}

// While presses wait, looks alternate: two quick taps read down, up, down, and then up because no
// holder is left.
bool InputLatch::Switch::look() {
    if (unseen_presses == 0) {
        seen_down = holders > 0;
    } else {
        seen_down = !seen_down;
        if (seen_down) --unseen_presses;
    }
    return seen_down;
}

void InputLatch::key_changed(Key key, bool down) {
    const std::lock_guard lock(mutex_);
    if (key != Key::none) keys_[to_int(key)].change(down);
}

void InputLatch::buttons_changed(int buttons, bool down) {
    const std::lock_guard lock(mutex_);
    for (int bit = 0; bit < std::ssize(buttons_); ++bit) {
        if ((buttons >> bit & 1) != 0) buttons_[bit].change(down);
    }
}

void InputLatch::pointer_moved(Point position) {
    const std::lock_guard lock(mutex_);
    pointer_ = position;
}

void InputLatch::wheel_turned(int notches) {
    const std::lock_guard lock(mutex_);
    wheel_ = wrapping_add(wheel_, notches);
}

KeySet InputLatch::look_at_keys() {
    const std::lock_guard lock(mutex_);
    KeySet down;
    for (int scancode = 0; scancode < scancode_count; ++scancode) {
        if (keys_[scancode].look()) down.set(scancode);
    }
    return down;
}

std::optional<MouseReading> InputLatch::look_at_mouse() {
    const std::lock_guard lock(mutex_);
    // Returning before the buttons are looked at keeps their presses waiting until a position is
    // known.
    if (!pointer_) return std::nullopt;
    MouseReading reading{.position = *pointer_, .wheel = wheel_};
    for (int bit = 0; bit < std::ssize(buttons_); ++bit) {
        if (buttons_[bit].look()) reading.buttons |= 1 << bit;
    }
    return reading;
}

}  // namespace keldrave
