/*
 * Turns raw key readings into one steady picture for each tick. latch_keys, run by the input
 * thread, gathers held keys and presses in the shared tables. poll_keys copies those tables for
 * the main thread and clears the shared press bits, so a latched press is handed over once.
 * Questions about keys then go through key_state, which reads the copies without a lock and adds
 * the auto-repeat and the close request.
 */
#include "core/input/keyboard.h"

#include <array>

#include "core/backend/clock.h"
#include "core/backend/gfx.h"
#include "core/backend/window.h"
#include "core/base/numbers.h"
#include "core/input/frame_timing.h"
#include "core/input/input_hooks.h"
#include "core/input/page_viewer.h"
#include "core/video/present.h"

namespace keldrave {
namespace {

constexpr int press_bits = key_bit_pressed | key_bit_new;
constexpr KeyRepeat key_repeat_defaults{.wait = 8, .rate = 1};

using KeyTable = std::array<int, scancode_count>;

// Shared with the input thread, under input_mutex.
KeyTable thread_key_states;
KeyTable key_hold_counts;  // the polls that have seen the key down since it was last up

// This tick's copies, which only the main thread sees.
KeyTable key_states;
KeyTable polled_hold_counts;

// The repeat bit that all arrows share in this tick, once one of them has decided it. It keeps the
// two halves of a diagonal in step.
std::optional<int> arrow_repeat_phase;

struct {
    bool arrived = false;
    bool in_this_tick = false;
} close_request;

bool is_arrow(Key key) {
    return key == Key::up || key == Key::down || key == Key::left || key == Key::right;
}

bool is_modifier(Key key) {
    return key == Key::ctrl || key == Key::alt || key == Key::left_shift || key == Key::right_shift;
}

void take_over_latched_keys() {
    const std::lock_guard lock(input_mutex);
    key_states = thread_key_states;
    for (int scancode = 0; scancode < scancode_count; ++scancode) {
        // The down bit stays, so a poll that comes before the next latch still sees a held key. It
        // also feeds the hold count below: 1 for a held key, 0 for a tap that is already over.
        thread_key_states[scancode] &= key_bit_down;
        key_hold_counts[scancode] =
            saturating_add(key_hold_counts[scancode], thread_key_states[scancode]);
    }
    polled_hold_counts = key_hold_counts;
}

void note_close_request() {
    const bool requested = window_close_requested();
    // True only in the poll that first sees the request. While the request stands, `arrived` keeps
    // it from being reported again.
    close_request.in_this_tick = requested && !close_request.arrived;
    close_request.arrived = requested;
}

void view_page_on(Key key, int page) {
    if (!key_pressed(key)) return;
    clear_key(key);
    view_page(page);
}

void serve_debug_keys() {
    if (key_down(Key::ctrl) && key_newly_pressed(Key::grave)) fps_display = !fps_display;
    if (key_down(Key::scroll_lock)) {
        clear_key(Key::scroll_lock);
        view_page_on(Key::digit_2, 2);
        view_page_on(Key::digit_3, 3);
    }
}

}  // namespace

void poll_keys() {
    take_over_latched_keys();
    window_keys_polled();
    note_close_request();
    arrow_repeat_phase.reset();
    serve_debug_keys();
}

int key_state(int scancode, KeyRepeat repeat) {
    if (scancode == close_scancode) return close_request.in_this_tick ? 1 : 0;
    int state = entry_or(key_states, scancode);

    const bool arrow = is_arrow(Key{scancode});
    // The first arrow past its wait has decided the bit for those asked about after it. A new
    // press still counts when the shared bit is 0: state 7 becomes 5, which is above key_bit_down.
    if (arrow && arrow_repeat_phase) {
        return state > 0 ? (state & ~key_bit_pressed) | *arrow_repeat_phase : 0;
    }

    const int wait = repeat.wait > 0 ? repeat.wait : key_repeat_defaults.wait;
    const int rate = repeat.rate > 0 ? repeat.rate : key_repeat_defaults.rate;
    const int hold_count = entry_or(polled_hold_counts, scancode);
    if (hold_count < wait) return state;
    // With wait 8 and rate 3 the repeats fall on hold counts 9, 12 and 15. With rate 1 they begin
    // at 8, since -1 % 1 is 0.
    if ((hold_count - wait - 1) % rate == 0) state |= key_bit_pressed;
    if (arrow) arrow_repeat_phase = state & key_bit_pressed;
    return state;
}

Key first_pressed_key(int first, int last) {
    for (int scancode = first; scancode <= last; ++scancode) {
        if (key_pressed(Key{scancode})) return Key{scancode};
    }
    return Key::none;
}

void clear_key(Key key) {
    if (!is_index(to_int(key), key_states)) return;
    key_states[to_int(key)] = 0;
    polled_hold_counts[to_int(key)] = 0;
    const std::lock_guard lock(input_mutex);
    // latch_keys takes a count of 0 for a new press, so this is what lets a key that stays held
    // count as pressed again.
    key_hold_counts[to_int(key)] = 0;
}

Key wait_for_key() {
    constexpr double poll_interval = 0.05;
    // Uses up the presses latched before the call, so that they do not end the wait.
    poll_keys();
    while (true) {
        idle_until(clock_seconds() + poll_interval);
        poll_keys();
        quit_if_close_requested();
        if (const Key key = first_pressed_key(); key != Key::none) return key;
    }
}

Key wait_for_plain_key(bool include_modifiers) {
    constexpr int frame_ms = 100;
    poll_keys();
    while (true) {
        setwait(frame_ms);
        poll_keys();
        Key key = first_pressed_key();
        while (!include_modifiers && is_modifier(key)) key = first_pressed_key(to_int(key) + 1);
        if (key != Key::none) return key;
        dowait();
    }
}

void reset_keys() {
    thread_key_states = {};
    key_hold_counts = {};
    key_states = {};
    polled_hold_counts = {};
}

void latch_keys() {
    const KeySet down = gfx_keys_down();
    for (int scancode = 0; scancode < scancode_count; ++scancode) {
        int& state = thread_key_states[scancode];
        if (down[scancode]) {
            // The count is 0 until a poll has seen the key down, so later looks at a held key add
            // the down bit alone.
            state |= key_hold_counts[scancode] == 0 ? key_bit_down | press_bits : key_bit_down;
        } else {
            // A key let go before the poll keeps its press bits. A quick tap thus arrives as state
            // 6, and key_down still reports it.
            state &= press_bits;
            key_hold_counts[scancode] = 0;
        }
    }
}

}  // namespace keldrave
