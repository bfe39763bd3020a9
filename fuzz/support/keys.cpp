/*
 * Turns single bytes into input for the scripted window, and draws such bytes at random. A byte
 * below 96 is a key pressed for one tick, then come 16 clicks, 16 joystick positions and, from
 * 128, keys held for 12 ticks. Hands takes one byte per tick, first letting go of what is due.
 */
#include "support/keys.h"

#include "support/backend/scripted_clock.h"
#include "support/backend/scripted_window.h"

namespace keldrave::fuzz {
namespace {

using test::scripted_window;

constexpr int first_click = 96;
constexpr int first_joystick_move = 112;
constexpr int first_hold = 128;
constexpr int hold_ticks = 12;

void click(int place) {
    // Place 6 is the point 400, 130 with button bit 1. Pressing and releasing both happen before
    // the input pass.
    scripted_window.input.pointer_moved({place % 4 * 200, place / 4 * 130});
    scripted_window.input.buttons_changed(1 << place % 3, true);
    scripted_window.input.buttons_changed(1 << place % 3, false);
}

void move_joystick(int move) {
    // Stays in force until the next joystick byte. Only move 4 centres the stick with no button
    // down.
    scripted_window.joysticks[0] = {
        .buttons = static_cast<unsigned>(move % 4), .x = move % 3 - 1.0, .y = move / 3 % 3 - 1.0};
}

}  // namespace

std::uint8_t random_key(Dice& dice) {
    constexpr Key arrows[] = {Key::up, Key::down, Key::down, Key::left, Key::right};
    // Escape held in a battle is how the party runs away.
    constexpr Key held[] = {Key::up, Key::down, Key::left, Key::right, Key::escape};
    // What the full script debugger answers to, once it has stopped play.
    constexpr Key debugger_keys[] = {Key::s,       Key::f,         Key::u,     Key::w,
                                     Key::n,       Key::v,         Key::v,     Key::page_up,
                                     Key::page_up, Key::page_down, Key::minus, Key::equals};
    const int percent = dice.below(100);
    if (percent < 30) return to_int(Key::none);
    if (percent < 60) return to_int(Key::space);
    if (percent < 86) return to_int(dice.among(arrows));
    if (percent < 89) return first_hold + to_int(dice.among(held));
    if (percent < 95) return to_int(Key::escape);
    // Counts on ten function keys with consecutive codes.
    if (percent < 96) return to_int(Key::f1) + dice.below(10);
    if (percent < 97) return to_int(dice.among(debugger_keys));
    // Two times in three this stays below the held keys.
    return dice.below(dice.one_in(3) ? 256 : first_hold);
}

Keys random_keys(Dice& dice, int ticks) {
    Keys keys(ticks);
    for (std::uint8_t& key : keys) key = random_key(dice);
    return keys;
}

Hands::~Hands() {
    // No key has more than hold_ticks left, so this many passes release them all. The window is
    // shared and would otherwise keep them down.
    for (int tick = 0; tick < hold_ticks; ++tick) release_due_keys();
}

void Hands::press(std::uint8_t key) {
    // Coming first, this lets a key repeated on the next tick count as a new press.
    release_due_keys();
    if (key >= first_hold) {
        hold(key - first_hold, hold_ticks);
    } else if (key >= first_joystick_move) {
        move_joystick(key - first_joystick_move);
    } else if (key >= first_click) {
        click(key - first_click);
    } else {
        hold(key, 1);
    }
    test::run_input_pass();
}

void Hands::hold(int scancode, int ticks) {
    // A key already down only has its time reset, so a plain press cuts a long hold to one tick.
    if (ticks_left_[scancode] == 0) scripted_window.input.key_changed(Key{scancode}, true);
    ticks_left_[scancode] = ticks;
}

void Hands::release_due_keys() {
    for (int scancode = 0; scancode < scancode_count; ++scancode) {
        int& ticks = ticks_left_[scancode];
        if (ticks > 0 && --ticks == 0) scripted_window.input.key_changed(Key{scancode}, false);
    }
}

}  // namespace keldrave::fuzz
